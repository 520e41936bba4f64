// The placement check of equipment, which may stand in either room.
#pragma once

#include "player/furniture_interact.h"

namespace Tillory::Quornfield {

class SpecialFurnitureInteract : public FurnitureInteract {
 public:
  SpecialFurnitureInteract() { shopInteractArea = ShopInteractArea::Shop | ShopInteractArea::Storage; }
};

}  // namespace Tillory::Quornfield
