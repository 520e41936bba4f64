// The currency and the tier of a customization item.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(PurchaseType, Cash, Energy, Vip)
TILLORY_ENUM(Tiers, Tier1, Tier2, Tier3)

}  // namespace Tillory::Quornfield
