// The floor that a piece of furniture claims, and the mark that shows it during building.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "player/shop_interact_area.h"

namespace Tillory::Quornfield {

class FurnitureInteract;

// The claims are in the space of `root`, and include the room that people need to use the piece.
FurnitureInteract* AddFootprint(Object* root, const std::vector<Bounds>& claims, ShopInteractArea area);
// For equipment, which may stand in either room.
FurnitureInteract* AddFootprint(Object* root, const std::vector<Bounds>& claims);

}  // namespace Tillory::Quornfield
