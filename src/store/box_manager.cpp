// BoxManager: making boxes, and the list of loose ones.
#include "store/box_manager.h"

#include <algorithm>
#include <bit>

#include "core/addressables_manager.h"
#include "core/item_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "hub/alert_system.h"
#include "player/battery_box.h"
#include "player/interaction_system.h"
#include "store/product_box.h"

namespace Tillory::Quornfield {
namespace {

// The result points into `records`, so it holds only until that vector grows or shrinks. Where
// several records match, the first wins.
template <class Record, class Test>
BoxSpawnData* FirstOf(std::vector<Record>& records, Test matches) {
  const auto found = std::ranges::find_if(records, matches);
  return found == records.end() ? nullptr : &*found;
}

// Accepts null because the list can hold boxes that have since been destroyed.
bool IsEmptyAndLoose(const Box* box) { return box && !box->ItemsAvailable() && !box->trolley; }

bool IsHeld(const Box* box) { return InteractionSystem::Instance()->InteractionPicked.Get() == box; }

}  // namespace

BoxSpawnData* BoxManager::FindSpawnData(Kind kind) {
  switch (kind.orderType) {
    case OrderType::Product: {
      const StorageType goods = ItemManager::Instance()->FindMeItemStorage(static_cast<ItemType>(kind.itemindex));
      return FirstOf(productBoxes, [goods](const ProductBoxSpawnData& record) {
        // Storage types are compared as bit flags: a record of 6 serves goods of 2 or of 4, and
        // goods of 0 match no record.
        return (static_cast<int>(record.storageType) & static_cast<int>(goods)) != 0;
      });
    }
    case OrderType::Furniture:
      return FirstOf(furnitureBoxes, [kind](const FurnitureBoxSpawnData& record) {
        return static_cast<int>(record.furnitureType) == kind.subCategory;
      });
    case OrderType::ElectronicEquipments:
      return FirstOf(electronicBoxes, [kind](const ElectronicEquipmentBoxSpawnData& record) {
        return static_cast<int>(record.EquipmentType) == kind.subCategory;
      });
    case OrderType::Battery:
      return &batteryBox;
  }
  // Reached by an order type outside the enum, which a saved number can produce.
  return nullptr;
}

Task<const Template*> BoxManager::GetBoxPrefab(OrderType orderType, int subCategory, int itemindex) {
  BoxSpawnData* record = FindSpawnData({orderType, subCategory, itemindex});
  if (!record) co_return nullptr;
  // The template is kept in the record, so later calls return without a fetch. The record is held
  // across the wait, so the spawn lists must not be resized meanwhile.
  if (!record->box) record->box = co_await AddressablesManager::Instance()->FetchAsync(record->address);
  co_return record->box;
}

Task<Box*> BoxManager::MakeBox(Kind kind) {
  const Template* recipe = co_await GetBoxPrefab(kind.orderType, kind.subCategory, kind.itemindex);
  if (recipe) {
    Object* copy = Instantiate(*recipe);
    if (Box* box = copy->Get<Box>()) co_return box;
    // A copy without a Box component would otherwise stay in the scene with nobody owning it.
    copy->Destroy();
  }
  Log::Error("There is no box for {} {}, item {}.", EnumName(kind.orderType), kind.subCategory, kind.itemindex);
  co_return nullptr;
}

// For 8 the width is 4, giving 3. A value of 0 gives -1, and of several flags the highest counts:
// 6 gives 2.
int BoxManager::GetIndex(int value) { return std::bit_width(static_cast<unsigned>(value)) - 1; }

void BoxManager::AddProductionBox(Box* box) {
  if (Holds(boxesWeHave, box)) return;
  boxesWeHave.emplace_back(box);
  WeHaveChanged();
}

// Tells whether the box was listed, and marks a change only then.
bool BoxManager::Unlist(Box* box) {
  if (!Drop(boxesWeHave, box)) return false;
  WeHaveChanged();
  return true;
}

// The pointer's static type picks the overload: a product box passed as a plain Box* lands here
// and is marked as dumped.
void BoxManager::RemoveBox(Box* box) {
  if (Unlist(box)) box->isDumping = true;
}

void BoxManager::RemoveBox(ProductBox* box) { Unlist(box); }

void BoxManager::RemoveBox(BatteryBox* box) { Unlist(box); }

int BoxManager::EmptyBoxesData() const {
  return static_cast<int>(
      std::ranges::count_if(boxesWeHave, [](const Box* box) { return IsEmptyAndLoose(box) && !IsHeld(box); }));
}

void BoxManager::ClearBoxesEmpty() {
  // A copy, since the list shrinks and the tutorial may add to it.
  for (Box* box : std::vector(boxesWeHave)) {
    if (!IsEmptyAndLoose(box)) continue;
    // An empty box in the hands stays listed and alive, which matches what EmptyBoxesData leaves
    // out of its count.
    if (IsHeld(box)) {
      Log::Info("item.name: {}", box->Owner()->name);
      continue;
    }
    AlertSystem::Instance()->CompleteIfActive(AlertName::DumpEmptyBox);
    Unlist(box);
    box->Owner()->Destroy();
  }
  WeHaveChanged();
}

void BoxManager::ClearBoxes() {
  // The member list is emptied before the loop, so whatever dropping a held box does to it cannot
  // upset the iteration.
  for (Box* box : std::exchange(boxesWeHave, {})) {
    if (!box) continue;
    // Neither the hands nor the trolley may be left holding a box that is gone.
    if (IsHeld(box)) InteractionSystem::Instance()->DropClicked();
    box->LeaveTrolley();
    box->Owner()->Destroy();
  }
  WeHaveChanged();
}

}  // namespace Tillory::Quornfield
