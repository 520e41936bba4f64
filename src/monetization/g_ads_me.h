// Starts the service behind the ad boards that stand in the world, and reports their impressions.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class GAdsMe : public AbstractSingleton<GAdsMe> {
 public:
  // The placement switch: on while the player is out in the street with no full screen in the way.
  // Does nothing until the service has started.
  static void SetPlacementsOn(bool on);
};

}  // namespace Tillory::Quornfield
