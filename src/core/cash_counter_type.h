// The counter that the shop starts with, and the one that the player places.
#pragma once

#include "engine/base/enums.h"

namespace Tillory {

TILLORY_ENUM(CashCounterType, Fixed, Moveable)

}  // namespace Tillory
