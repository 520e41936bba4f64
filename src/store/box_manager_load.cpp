// BoxManager: bringing the saved boxes back. Nothing in the file is trusted.
#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/physics/rigid_body.h"
#include "player/battery_box.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/product_box.h"
#include "store/rack_box.h"
#include "store/saved_state.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kLoadDelaySeconds = 1;
constexpr float kHoldStillSeconds = 1;

bool NamesKnownContent(const BoxData& record) {
  if (record.orderType == OrderType::Product) return CheckedProduct(record.itemIndex).has_value();
  if (record.orderType != OrderType::Furniture) return true;
  if (record.subCategoryIndex == static_cast<int>(FurnitureType::CashCounter)) {
    return EnumFromInt<CashCounterType>(record.itemIndex).has_value();
  }
  return record.itemIndex >= 0 && record.itemIndex < std::ssize(ShopCatalogue().shop.furnitures);
}

void Refill(Box* box, const BoxData& record) {
  if (auto* product = dynamic_cast<ProductBox*>(box)) {
    product->SetBox(static_cast<ItemType>(record.itemIndex), record.quantity, record.isOpen);
  } else if (auto* batteries = dynamic_cast<BatteryBox*>(box)) {
    batteries->SetBox(record.quantity, record.isOpen);
  } else if (auto* rack = dynamic_cast<RackBox*>(box)) {
    rack->SetBox(ItemManager::Instance()->FindMeFurniture(record.itemIndex));
  } else if (auto* counter = dynamic_cast<CashCounterBox*>(box)) {
    counter->SetBox(static_cast<CashCounterType>(record.itemIndex));
  } else if (auto* equipment = dynamic_cast<ElectronicEquipmentsBox*>(box)) {
    equipment->SetBox(static_cast<ElectronicEquipmentType>(record.subCategoryIndex));
  }
}

}  // namespace

void BoxManager::OnAwake() {
  JoinSaveSet();
  for (const Object* point : SpawnPointsHolder->Children()) {
    spawnPoints.emplace_back(point->Position().x, point->Position().z);
  }
  if (ItemManager::loadSpecificData && Preferences::GetInt(ItemManager::loadDataSpecific) == 0) {
    SaveFiles::SaveDatFilesToPersistentPath(kBoxFile);
  }
  LoadAfterConnecting(this, kLoadDelaySeconds, [this] { return LoadBoxAsync(); });
}

Routine BoxManager::LoadBoxAsync() {
  const std::optional<std::string> bytes =
      co_await ChooseSave({.fileName = kBoxFile,
                           .fileType = FileType::BOX,
                           .check = DecodeBoxData,
                           .cloudUnreadable = "Failed to convert stream to data class: ",
                           .downloadFailed = "Failed to download the file stream."});
  co_await PopulateData(bytes ? DecodeBoxData(*bytes) : std::vector<BoxData>());
}

Task<> BoxManager::PopulateData(std::vector<BoxData> boxes) {
  for (const BoxData& record : boxes) co_await RestoreBox(record);
  StartRoutine(RestoreWithDelay());
  trolleyBoxSpawned.Raise(trolleyBox);
  StaticDataManager::boxDataLoaded = true;
  StartRoutine(AutoSaveBackUpRoutine());
}

Task<> BoxManager::RestoreBox(BoxData record) {
  const Kind kind{record.orderType, record.subCategoryIndex, record.itemIndex};
  const auto pose = CheckedPose(record.position.ToVector3(), record.rotation.ToQuaternion());
  Box* box = nullptr;
  if (pose && NamesKnownContent(record) && FindSpawnData(kind)) box = co_await MakeBox(kind);
  if (!box) {
    Log::Warning("Skipped a box of unknown kind or place in {}.", kBoxFile);
    co_return;
  }

  Refill(box, record);
  box->Owner()->SetPose(pose->position, pose->rotation);
  box->rb->SetKinematic(true);
  boxesWeHave.emplace_back(box);
  if (record.isOnTrolley && dynamic_cast<StockBox*>(box)) {
    box->trolleyStackIndex = record.trolleyBoxIndex;
    trolleyBox.emplace_back(box);
  }
}

// Boxes are held still until all that they may rest on is in place.
Routine BoxManager::RestoreWithDelay() {
  co_await Seconds(kHoldStillSeconds);
  for (Box* box : boxesWeHave) {
    if (box) box->rb->SetKinematic(false);
  }
}

}  // namespace Tillory::Quornfield
