// RackManager: bringing the saved layout back. Nothing in the file is trusted.
#include <algorithm>

#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "engine/base/log.h"
#include "player/battery_handler.h"
#include "player/trolley.h"
#include "player/trolley_stand.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/saved_state.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kLoadDelaySeconds = 0.5f;
constexpr int kRacksOfNewShop = 3;

void LogSkipped(std::string_view what) { Log::Warning("Skipped {} in {}.", what, kRackFile); }

bool NamesARack(const ObjectData& record) {
  if (record.rackType == static_cast<int>(RackType::Storage)) {
    return EnumFromInt<StorageVariationType>(record.storageVariationType).has_value();
  }
  return EnumFromInt<RackType>(record.rackType) && EnumFromInt<VariationType>(record.variationType) &&
         EnumFromInt<DesignType>(record.designType);
}

Task<> RestoreShelf(ShelfProduct* shelf, ShelfData data) {
  if (const auto product = CheckedProduct(data.itemType)) {
    shelf->SetData(data.quantity, *product);
  } else if (data.itemType != 0) {
    LogSkipped("a shelf with an unknown product");
  }
  co_return;
}

Task<> RestoreShelf(ShelfStorage* shelf, ShelfData data) {
  const auto kind = static_cast<StoredBoxType>(data.boxType);
  if (data.quantity <= 0 || kind == StoredBoxType::None) co_return;
  if (data.quantity > std::ssize(data.boxesQuantities)) {
    LogSkipped("a storage shelf without a count for each box");
    co_return;
  }
  data.boxesQuantities.resize(data.quantity);

  const auto product = CheckedProduct(data.itemType);
  if (kind == StoredBoxType::Battery) {
    co_await shelf->SetData(std::move(data.boxesQuantities));
  } else if (kind == StoredBoxType::Product && product) {
    co_await shelf->SetData(*product, std::move(data.boxesQuantities));
  } else {
    LogSkipped("a storage shelf with unknown boxes");
  }
}

template <class Side>
Task<> RestoreSides(Object* root, ObjectData record) {
  for (Side* side : root->GetAllInChildren<Side>()) {
    const std::vector<ShelfData>* saved = ShelvesOfSide(record, *side);
    if (!saved) continue;
    if (saved->size() > side->shelves.size()) LogSkipped("shelves that a rack does not have");
    for (size_t i = 0; i < std::min(saved->size(), side->shelves.size()); ++i) {
      co_await RestoreShelf(side->shelves[i].Get(), (*saved)[i]);
    }
  }
}

}  // namespace

void RackManager::OnAwake() {
  JoinSaveSet();
  LoadAfterConnecting(this, kLoadDelaySeconds, [this] { return LoadRackAsync(); });
}

Routine RackManager::LoadRackAsync() {
  const std::optional<std::string> text =
      co_await ChooseSave({.fileName = kRackFile,
                           .fileType = FileType::RACK,
                           .check = DecodeRackData,
                           .localUnreadable = "Error loading rack data: ",
                           .cloudUnreadable = "Failed to deserialize rack data from Firebase: ",
                           .downloadFailed = "Failed to download rack data."});
  if (text) {
    co_await PopulateData(DecodeRackData(*text));
  } else {
    co_await PopulateDefaultRacks();
  }
  StartRoutine(AutoSaveBackUpRoutine());
  StaticDataManager::rackDataLoaded = true;
}

Task<> RackManager::PopulateData(RackData data) {
  for (ObjectData& record : data.objectDatas) co_await PopulateRack(std::move(record));
  PopulateSpecialFurniture(data.specialFurnitureDatas);
  PopulateCashCounters(data.cashCounterObjectDatas);
  if (RackCount() == kRacksOfNewShop && availableRacks.empty()) OnRackPopulated.Raise();
}

Task<> RackManager::PopulateRack(ObjectData record) {
  const std::optional<SavedPose> pose = CheckedPose(record.position, record.rotation);
  if (!pose || !NamesARack(record)) {
    LogSkipped("a rack of unknown kind or place");
    co_return;
  }
  Rack* rack = co_await CreateSavedRack(record);
  if (!rack) {
    unbuiltRacks.push_back(std::move(record));
    co_return;
  }
  Object* root = rack->mainTransform;
  root->SetPose(pose->position, pose->rotation);
  co_await RestoreSides<RackProduction>(root, record);
  co_await RestoreSides<RackStorage>(root, record);
  Register(root);
}

Task<Rack*> RackManager::CreateSavedRack(ObjectData record) {
  const auto type = static_cast<RackType>(record.rackType);
  if (type == RackType::Storage) {
    co_return co_await CreateRack(type, static_cast<StorageVariationType>(record.storageVariationType));
  }
  co_return co_await CreateRack(type, static_cast<VariationType>(record.variationType),
                                static_cast<DesignType>(record.designType));
}

void RackManager::PopulateSpecialFurniture(const std::vector<SpecialFurnitureData>& data) {
  for (const SpecialFurnitureData& record : data) {
    const auto type = EnumFromInt<ElectronicEquipmentType>(record.itemIndex);
    const auto pose = CheckedPose(record.position, record.rotation);
    TrolleyStand* stand = type && pose ? CreateSpecialFurniture(*type) : nullptr;
    if (!stand) {
      LogSkipped("a stand of unknown kind or place");
      continue;
    }
    stand->Owner()->SetPose(pose->position, pose->rotation);
    allSpecialFurnitures.emplace_back(stand);
    if (Trolley* trolley = stand->GetTrolley()) {
      trolley->GetBatteryHandler()->RestoreCharge(Clamp01(record.consumeTimerAvailable));
      trolleySpawned.Raise(trolley);
    }
  }
}

void RackManager::PopulateCashCounters(const std::vector<CashCounterObjectData>& data) {
  for (const CashCounterObjectData& record : data) {
    const auto type = EnumFromInt<CashCounterType>(record.cashCounterType);
    const auto pose = CheckedPose(record.position, record.rotation);
    CashCounter* counter = type && pose ? CreateCashCounter(*type) : nullptr;
    if (!counter) {
      LogSkipped("a cash counter of unknown kind or place");
      continue;
    }
    counter->Owner()->SetPose(pose->position, pose->rotation);
    AddCashCounterData(counter, false);
  }
}

}  // namespace Tillory::Quornfield
