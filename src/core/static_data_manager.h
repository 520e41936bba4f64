// The load gates. Each owner of saved state raises its flag once that state is back in the world; until all three
// are up, no main save is written and the splash stays.
#pragma once

#include "engine/base/app_static.h"

namespace Tillory {

struct StaticDataManager {
  static inline AppStatic<bool> rackDataLoaded{false};
  static inline AppStatic<bool> boxDataLoaded{false};
  static inline AppStatic<bool> shopDatalLoaded{false};

  static bool AllDataLoaded() { return rackDataLoaded && boxDataLoaded && shopDatalLoaded; }

  // The one way to reload the world. The gates close first, or the new, still empty world could be saved over the
  // player's files.
  static void ReloadWorld();
};

}  // namespace Tillory
