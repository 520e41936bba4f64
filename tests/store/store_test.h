// A shop past its tutorial, with the three racks of a new game and no boxes.
#pragma once

#include "playtest/staging_store.h"
#include "store/box_manager.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {

// The accessors ask for the managers on each call, so they stay right when a test restarts the
// game.
class StoreTest : public GameTest {
 protected:
  static constexpr Vec3 kFloor{-1, 0.2f, 11};

  void SetUp() override {
    Play("stage level 1");
    Boxes().ClearBoxes();
  }

  static RackManager& Racks() { return *RackManager::Instance(); }
  static BoxManager& Boxes() { return *BoxManager::Instance(); }
  // Relies on the order of the racks in a new game: the dry rack is first and the storage rack
  // third.
  static RackProduction& DryRack() { return *Racks().allRacks.at(0).As<RackProduction>(); }
  static RackStorage& StorageRack() { return *Racks().allRacks.at(2).As<RackStorage>(); }

  static ProductBox* OpenBoxOf(ItemType type) {
    ProductBox* box = Playtest::StageBox(type, kFloor);
    box->OpenBox();
    return box;
  }

  // These two move one item as the hands do.
  static PlacementResult Stock(ProductBox* box, ShelfProduct* shelf) {
    // The box hands out its item before the shelf has answered, so a refusal must be followed by
    // ReturnObject.
    const PlacementResult result = shelf->PlaceItem(box->type, box->GetNextItem().item);
    if (result != PlacementResult::Success) box->ReturnObject();
    return result;
  }
  static PlacementResult TakeBack(ProductBox* box, ShelfProduct* shelf) {
    const PlacementResult result = box->PlaceItem(shelf->itemType, shelf->GetNextItem());
    // The shelf gives the item up for good only once the box has accepted it.
    result == PlacementResult::Success ? shelf->RemoveItem() : shelf->ReturnObject();
    return result;
  }
};

}  // namespace Tillory::Quornfield
