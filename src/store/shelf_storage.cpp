/*
 * Fills a storage shelf with boxes and frees it when the last one leaves. Placing by hand and
 * restoring a save share the same steps: Claim fixes the goods, layout and label, FreeSlot finds
 * the first gap, and Hold records the box there. One list keeps the boxes in order of arrival
 * while another maps slots to boxes, so a box taken from the middle leaves a gap for the next.
 */
#include "store/shelf_storage.h"

#include <algorithm>

#include "core/item_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/texture.h"
#include "player/battery_box.h"
#include "store/arc_flight.h"
#include "store/box_manager.h"
#include "store/product_box.h"
#include "store/rack.h"
#include "store/shelf_label.h"

namespace Tillory::Quornfield {

PlacementResult ShelfStorage::PlaceItem(StorageType goods, ProductBox* product) {
  return Place(goods, product->type, product);
}

PlacementResult ShelfStorage::PlaceItem(StorageType goods, BatteryBox* product) {
  return Place(goods, ItemType::None, product);
}

PlacementResult ShelfStorage::Place(StorageType goods, ItemType type, StockBox* box) {
  // Only a free shelf is claimed. After that both the goods and the type must match; battery boxes
  // pass None as their type and so match each other.
  if (storageType == StorageType::None && !Claim(goods, type)) return PlacementResult::RackNotSupported;
  if (goods != storageType || type != itemType) return PlacementResult::ProductNotSame;
  const std::optional<int> slot = FreeSlot();
  if (!slot) return PlacementResult::NoSpaceAvailable;

  // Hold runs before the flight begins, so the slot is already taken when another box is placed
  // during it.
  StartRoutine(FlyIn(box, Hold(box, *slot)));
  return PlacementResult::Success;
}

bool ShelfStorage::Claim(StorageType goods, ItemType type) {
  indexOrientation = FindLayout(goods);
  if (indexOrientation == kNoLayout) return false;

  storageType = goods;
  itemType = type;
  boxType = type == ItemType::None ? StoredBoxType::Battery : StoredBoxType::Product;
  // One empty entry for each slot: FreeSlot searches this list and Hold indexes it by slot number.
  occupants.assign(Layout().placements.size(), nullptr);

  const auto label = [this](const auto& record) { itemTag->Show(record.name, Pictures::Get(record.icon)); };
  if (boxType == StoredBoxType::Battery) {
    label(ItemManager::Instance()->GetBatteryData());
  } else {
    label(ItemManager::Instance()->FindMeItem(type));
  }
  itemTag->Owner()->SetActive(true);
  return true;
}

std::optional<int> ShelfStorage::FreeSlot() const {
  // With boxes in slots 0 and 2 of three, this gives 1; with all three filled, none.
  const auto vacant = std::ranges::find(occupants, nullptr, &Ref<StockBox>::Get);
  if (vacant == occupants.end()) return std::nullopt;
  return static_cast<int>(vacant - occupants.begin());
}

Vec3 ShelfStorage::Hold(StockBox* box, int slot) {
  ++indexPlacement;
  occupants[slot] = box;
  if (!Holds(prodBoxes, box)) prodBoxes.emplace_back(box);
  box->Owner()->SetParent(stock);
  // Raises the box by half its collider's height, so one 0.4 high goes 0.2 above the slot.
  return Layout().placements[slot] + kUp * (box->collide->Size().y / 2);
}

Routine ShelfStorage::FlyIn(Ref<StockBox> box, Vec3 position) {
  // Not pickable in flight, or the player could grab a box that the curve is still moving.
  box->isPickable = false;
  co_await MoveObjectOnCurve(box->Owner(), position, Quat());
  // The box may be gone by the time the wait ends, hence the test.
  if (box) box->isPickable = true;
}

void ShelfStorage::RemoveBox(Box* productBox) {
  const auto isIt = [productBox](const Ref<StockBox>& box) { return box.Get() == productBox; };
  std::erase_if(prodBoxes, isIt);
  // Slots are blanked, not erased, so the other boxes keep their slot numbers.
  std::ranges::replace_if(occupants, isIt, Ref<StockBox>());
  // The shelf stays claimed for its goods until the last box has left.
  if (!prodBoxes.empty()) return;

  indexOrientation = kNoLayout;
  storageType = StorageType::None;
  itemType = ItemType::None;
  boxType = StoredBoxType::None;
  itemTag->Owner()->SetActive(false);
}

Task<> ShelfStorage::SetData(ItemType type, std::vector<int> boxesQuantities) {
  return Restore(ItemManager::Instance()->FindMeItemStorage(type), type, std::move(boxesQuantities));
}

Task<> ShelfStorage::SetData(std::vector<int> boxesQuantities) {
  return Restore(ItemManager::Instance()->GetBatteryData().storageType, ItemType::None, std::move(boxesQuantities));
}

Task<> ShelfStorage::Restore(StorageType goods, ItemType type, std::vector<int> boxesQuantities) {
  // An empty list returns before Claim, so a shelf with no saved boxes stays free.
  if (boxesQuantities.empty() || !Claim(goods, type)) co_return;
  for (size_t made = 0; made < boxesQuantities.size(); ++made) {
    const int count = boxesQuantities[made];
    const std::optional<int> slot = FreeSlot();
    if (!slot) {
      // With five saved boxes and three slots, the loop stops at `made` = 3 and reports 2 of 5.
      Log::Warning("{} of {} saved boxes found no room on a storage shelf.", boxesQuantities.size() - made,
                   boxesQuantities.size());
      break;
    }

    StockBox* box = nullptr;
    if (boxType == StoredBoxType::Battery) {
      box = co_await BoxManager::Instance()->CreateImmediateBox(count, false);
    } else {
      box = co_await BoxManager::Instance()->CreateImmediateBox(type, count, false);
    }
    if (!box) break;
    box->rb->SetConstraints(Constraints::FreezeAll);
    // Hold runs first, as an argument, so the box is already a child of `stock` when its local
    // pose is set.
    box->Owner()->SetLocalPose(Hold(box, *slot), Quat());
    box->AddShelf(this);
  }
}

void ShelfStorage::ChangeItemStatus(bool show) {
  stock->SetActive(show);
  // A free shelf keeps its label hidden even when its contents are shown.
  itemTag->Owner()->SetActive(show && indexOrientation != kNoLayout);
}

void ShelfStorage::BaseInteract(Interactable* InteractionPicked) {
  if (dynamic_cast<StockBox*>(InteractionPicked)) {
    rack->BaseInteract(true);
  } else {
    canHighlight = false;
  }
}

}  // namespace Tillory::Quornfield
