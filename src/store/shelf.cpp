/*
 * Finds the layout and slot for goods, and hands looks and presses on to the rack, so that a shelf
 * answers as part of the whole.
 */
#include "store/shelf.h"

#include <algorithm>
#include <utility>

#include "player/interaction_system.h"
#include "store/rack.h"

namespace Tillory::Quornfield {

std::optional<Vec3> ShelfPlacement::FindPlacement(int index) const {
  // Indices count from 0: with three slots, 0 to 2 give a place and 3 gives none, which is how
  // callers learn that the shelf is full.
  if (std::cmp_greater_equal(index, placements.size())) return std::nullopt;
  return placements[index];
}

RackType Shelf::GetRackType() const { return rack->rackType; }

int Shelf::FindLayout(StorageType goods) const {
  const auto found = std::ranges::find_if(
      shelfPlaces, [goods](const ShelfPlacement& layout) { return Fits(goods, layout.storageType); });
  return found == shelfPlaces.end() ? kNoLayout : static_cast<int>(found - shelfPlaces.begin());
}

void Shelf::Interact(bool isRightInteraction) { rack->BaseInteract(true, isRightInteraction); }

void Shelf::DeInteract() { rack->BaseInteract(false); }

void Shelf::OnWorldPress() { InteractionSystem::Instance()->RackMouseDown(rack->mainTransform); }

void Shelf::OnWorldRelease() { InteractionSystem::Instance()->RackMouseUp(); }

}  // namespace Tillory::Quornfield
