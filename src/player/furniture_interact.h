// The placement check of racks and counters, which are bound to their rooms.
#pragma once

#include "player/placement_check.h"
#include "player/shop_interact_area.h"

namespace Tillory::Quornfield {

class FurnitureInteract : public PlacementCheck {
 public:
  ShopInteractArea shopInteractArea = ShopInteractArea::Shop;

  // Shows the footprint while a piece that belongs in the same room is carried.
  void OnFurnitureBuilding(ShopInteractArea area, bool buildingStatus);

 protected:
  bool IsAllowedAt(Vec3 position) const override;
};

}  // namespace Tillory::Quornfield
