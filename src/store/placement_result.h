// The answer of every attempt to put something on a shelf or into a box.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(PlacementResult, Success, RackNotSupported, NoSpaceAvailable, ProductNotSame)

}  // namespace Tillory::Quornfield
