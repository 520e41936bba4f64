/*
 * Keeps the lists of placed furniture in step with the world and asks for a save when the layout
 * changes. Register fills allRacks side by side, while AddRack and RemoveRack change the separate
 * availableRacks, which GetNonEmptyRacks reads. AddRackData and DeleteRackData change the lists
 * first and only then call SaveData and UploadRackDataToFirebase. The lists hold Ref entries, so
 * the lookups test each one before use.
 */
#include "store/rack_manager.h"

#include "core/item_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "store/electronic_stand.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

// Makes one object more than the shelf takes, because the loop ends at the first placement that
// does not succeed. That last object lies on no shelf and is destroyed: a shelf with room for 4
// makes 5 and destroys 1.
void FillShelf(ShelfProduct& shelf) {
  const ItemManager& catalogue = *ItemManager::Instance();
  const ItemType type = catalogue.FindMeRandomItemTypeForRackType(shelf.GetRackType());
  if (type == ItemType::None) return;
  Object* item = nullptr;
  do {
    item = catalogue.FindMeProduct(type);
    item->SetPosition(shelf.Owner()->Position());
  } while (shelf.PlaceItem(type, item) == PlacementResult::Success);
  item->Destroy();
}

}  // namespace

void RackManager::AddRack(RackProduction* rack) {
  // A rack that is already listed is left alone, without a log line.
  if (Holds(availableRacks, rack)) return;
  availableRacks.emplace_back(rack);
  Log::Info("RackProduction added: {}", rack->Owner()->name);
}

void RackManager::RemoveRack(RackProduction* rack) {
  if (Drop(availableRacks, rack)) {
    Log::Info("RackProduction removed: {}", rack->Owner()->name);
  } else {
    Log::Warning("Attempted to remove RackProduction that does not exist: {}", rack->Owner()->name);
  }
}

// Unlike AddRack, this does not look for sides that are already listed, so a root is to be
// registered once. A second call would list its sides again and raise RackCount.
void RackManager::Register(Object* mainTransform) {
  for (Rack* side : mainTransform->GetAllInChildren<Rack>()) allRacks.emplace_back(side);
}

void RackManager::AddRackData(Object* mainTransform) {
  Register(mainTransform);
  SaveData();
  UploadRackDataToFirebase();
  Log::Info("Rack Added: {}", mainTransform->name);
}

// The sides are found through the root, so call this while they are still its children. They leave
// both lists before the event, so listeners no longer find them there. The objects themselves are
// not destroyed here.
void RackManager::DeleteRackData(Object* mainTransform) {
  for (const Rack* side : mainTransform->GetAllInChildren<Rack>()) {
    Drop(allRacks, side);
    Drop(availableRacks, side);
  }
  OnRackDeleted.Raise();
  SaveData();
  UploadRackDataToFirebase();
}

void RackManager::AddSpecialFurniture(ElectronicStand* specialFurniture) {
  if (!specialFurniture) {
    Log::Warning("Cannot add null special furniture.");
  } else if (Holds(allSpecialFurnitures, specialFurniture)) {
    Log::Warning("Special furniture {} is already in the list.", specialFurniture->Owner()->name);
  } else {
    allSpecialFurnitures.emplace_back(specialFurniture);
    Log::Info("Special furniture added: {}", specialFurniture->Owner()->name);
  }
}

void RackManager::RemoveSpecialFurniture(ElectronicStand* specialFurniture) {
  Drop(allSpecialFurnitures, specialFurniture);
}

void RackManager::AddCashCounterData(CashCounter* cashCounter, bool save) {
  if (!cashCounter) {
    Log::Warning("Cannot add a null cash counter.");
  } else if (Holds(allCashCounters, cashCounter)) {
    Log::Warning("Cash counter {} is already in the list.", cashCounter->Owner()->name);
  } else {
    allCashCounters.emplace_back(cashCounter);
    CashCounterManager::Instance()->AddCashCounter(cashCounter);
    Log::Info("Cash counter added: {}", cashCounter->Owner()->name);
    // PopulateCashCounters passes false, so bringing a saved counter back does not ask for a save.
    if (save) SaveData();
  }
}

std::vector<RackProduction*> RackManager::GetNonEmptyRacks() const {
  std::vector<RackProduction*> stocked;
  for (RackProduction* rack : availableRacks) {
    if (rack && rack->HasItems()) stocked.push_back(rack);
  }
  return stocked;
}

// The first stand of the type in list order wins, and null is an ordinary answer that callers must
// handle.
ElectronicStand* RackManager::GetSpecialFurniture(ElectronicEquipmentType equipmentType) const {
  for (ElectronicStand* stand : allSpecialFurnitures) {
    if (stand && stand->electronicEquipmentType == equipmentType) return stand;
  }
  Log::Warning("Special furniture of type {} not found.", EnumName(equipmentType));
  return nullptr;
}

// Walks allRacks, so empty sales racks are reached too. Entries that are not a RackProduction fail
// the cast and are passed over.
void RackManager::FillRacks() {
  for (const auto& rack : allRacks) {
    if (const auto* sales = rack.As<RackProduction>()) {
      for (const auto& shelf : sales->shelves) FillShelf(*shelf);
    }
  }
  Log::Info("All racks have been filled with items.");
}

}  // namespace Tillory::Quornfield
