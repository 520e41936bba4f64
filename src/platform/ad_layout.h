// Where an ad may stand on the screen, and which region a consent request pretends to come from.
#pragma once

#include "engine/base/enums.h"

namespace Tillory {

TILLORY_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)
TILLORY_ENUM(MaxAdPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
             BottomRight)
TILLORY_ENUM(DebugGeography, Disabled, EEA, NotEEA)

}  // namespace Tillory
