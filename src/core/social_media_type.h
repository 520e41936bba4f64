// The networks on which the player can follow the game.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(SocialMediaType, Facebook, Instagram, Discord)

}  // namespace Tillory::Quornfield
