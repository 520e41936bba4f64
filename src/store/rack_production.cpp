/*
 * Keeps the rack manager's list in step with the stock count, rotates customers through the stand
 * points, and passes layer and visibility changes on to each shelf.
 */
#include "store/rack_production.h"

#include <algorithm>

#include "core/layers.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {

void RackProduction::SetItemsWeHave(int count) {
  itemsWeHave = count;
  if (HasItems()) {
    RackManager::Instance()->AddRack(this);
  } else {
    RackManager::Instance()->RemoveRack(this);
  }
}

// The counter only grows and the remainder picks the point: with three points, calls give 0, 1, 2,
// 0. The list must not be empty.
Object* RackProduction::GetStandPoint() { return standPoints[_indexStandPoint++ % standPoints.size()]; }

int RackProduction::FindShelfIndex(const ShelfProduct* shelf) const {
  const auto found = std::ranges::find(shelves, shelf, &Ref<ShelfProduct>::Get);
  return found == shelves.end() ? 0 : static_cast<int>(found - shelves.begin());
}

void RackProduction::PickAsset() {
  Rack::PickAsset();
  isInPlacingMode = true;
}

void RackProduction::PlaceAsset() {
  Rack::PlaceAsset();
  isInPlacingMode = false;
}

void RackProduction::ApplyHoldingLayer(int layer) {
  Rack::ApplyHoldingLayer(layer);
  for (const auto& shelf : shelves) shelf->Owner()->SetLayer(layer == Layers::kHeld ? layer : Layers::kShelf);
}

void RackProduction::ToggleItems(bool show) {
  for (const auto& shelf : shelves) shelf->ChangeItemStatus(show);
}

}  // namespace Tillory::Quornfield
