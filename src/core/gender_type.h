// Chooses a person's look, name and voice.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(GenderType, Female, Male)

}  // namespace Tillory::Quornfield
