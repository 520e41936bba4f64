// Starts the service behind the ad boards that stand in the world, and reports their impressions.
#pragma once

#include "core/abstract_singleton.h"
#include "platform/analytics.h"

namespace Tillory {
struct PlacementFormat;
}

namespace Tillory::Quornfield {

class GAdsMe : public AbstractSingleton<GAdsMe> {
 public:
  // Empty: the main camera.
  Ref<Object> mainCamera;

  // The placement switch: on while the player is out in the street with no full screen in the way.
  // Does nothing until the service has started.
  static void SetPlacementsOn(bool on);
  static void OnGamePhaseChange(Object* newCamera);
  static void ToggleInteractions(bool status);

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnImpression(const PlacementFormat& format, double netRevenue);

  // Made at start for the in-world boards' revenue; nothing reports through it yet.
  AdRevenue _adjustAdRevenue;
  int countBanner = 0;
};

}  // namespace Tillory::Quornfield
