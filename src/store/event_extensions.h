// Raising events only where they apply.
#pragma once

#include "engine/base/event.h"

namespace Tillory::Quornfield {

struct EventExtensions {
  // The saved layout is that of a new shop: exactly three racks, none with stock.
  static void InvokeIfApplicable(Event<>& rackPopulated, int allRacksCount, int availableRacksCount) {
    constexpr int kRacksOfNewShop = 3;
    if (rackPopulated.HasListeners() && allRacksCount == kRacksOfNewShop && availableRacksCount == 0) {
      rackPopulated.Raise();
    }
  }
};

}  // namespace Tillory::Quornfield
