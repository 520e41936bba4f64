// BoxManager: writing box.dat and its copies.
#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "engine/io/files.h"
#include "player/trolley.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/order_system.h"
#include "store/product_box.h"
#include "store/rack_box.h"

namespace Tillory::Quornfield {
namespace {

int ItemIndexOf(const Box& box) {
  if (const auto* product = dynamic_cast<const ProductBox*>(&box)) return static_cast<int>(product->type);
  if (const auto* crate = dynamic_cast<const CashCounterBox*>(&box)) return static_cast<int>(crate->cashCounterType);
  if (const auto* crate = dynamic_cast<const RackBox*>(&box)) {
    return ItemManager::Instance()->FindMeItemIndex(crate->rackType, crate->variation, crate->designType);
  }
  return 0;
}

int SubCategoryOf(const Box& box) {
  if (const auto* crate = dynamic_cast<const FurnitureBox*>(&box)) return static_cast<int>(crate->furnitureType);
  if (const auto* crate = dynamic_cast<const ElectronicEquipmentsBox*>(&box)) {
    return static_cast<int>(crate->electronicEquipmentType);
  }
  return 0;
}

BoxData Describe(const Box& box) {
  const Vec3 position = box.Owner()->Position();
  const Quat rotation = box.Owner()->Rotation();
  BoxData record{.position = {position.x, position.y, position.z},
                 .rotation = {rotation.x, rotation.y, rotation.z, rotation.w},
                 .itemIndex = ItemIndexOf(box),
                 .orderType = box.boxType,
                 .subCategoryIndex = SubCategoryOf(box)};
  if (const auto* stock = dynamic_cast<const StockBox*>(&box)) {
    record.quantity = stock->ItemsCount();
    record.isOpen = stock->isOpen;
    record.isOnTrolley = box.trolley.Get() != nullptr;
    record.trolleyBoxIndex = box.trolley ? box.trolley->GetTrolleyBoxIndex(box.Owner()) : 0;
  }
  Log::Info("box.itemIndex::Save{}", record.itemIndex);
  return record;
}

void LogOutcome(const std::optional<std::string>& failure) {
  if (failure) {
    Log::Error("Box::An I/O error occurred: {}", *failure);
  } else {
    Log::Info("Box::File saved successfully.");
  }
}

Routine Write(std::optional<std::vector<BoxData>> records, Routine (*write)(std::string fileName, std::string bytes)) {
  if (!records) {
    Log::Info("Data Array Null");
    co_return;
  }
  try {
    co_await write(kBoxFile, EncodeBoxData(*records));
    LogOutcome(std::nullopt);
  } catch (const FileError& error) {
    LogOutcome(error.what());
  } catch (const std::exception& error) {
    Log::Error("Box::An unexpected error occurred: {}", error.what());
  }
}

}  // namespace

std::optional<std::vector<BoxData>> BoxManager::GetBoxDataArrayToSave() const {
  if (!AllAlive(boxesWeHave)) return std::nullopt;
  std::vector<BoxData> records;
  records.reserve(boxesWeHave.size());
  for (const auto& box : boxesWeHave) records.push_back(Describe(*box));
  return records;
}

void BoxManager::SaveData() {
  SaveDataToDAT();
  if (!doWeHaveChange) OrderSystem::Instance()->SaveData(true);
}

void BoxManager::SaveDataToDAT() {
  if (!StaticDataManager::AllDataLoaded()) return;
  // The boxes first: the queue must not call an order delivered before its boxes are on the disk.
  if (std::optional<std::vector<BoxData>> records = GetBoxDataArrayToSave()) {
    SaveFiles::WriteMain(kBoxFile, [records = std::move(*records)] { return EncodeBoxData(records); }, LogOutcome);
  } else {
    Log::Info("Data Array Null");
  }
  OrderSystem::Instance()->SaveData(true);
}

Routine BoxManager::SaveBackUpDataAsync() const { return Write(GetBoxDataArrayToSave(), SaveFiles::WriteBackUp); }

Routine BoxManager::SaveServerDataAsync() const {
  if (StaticDataManager::AllDataLoaded()) co_await Write(GetBoxDataArrayToSave(), SaveFiles::WriteServerCopy);
}

Routine BoxManager::AutoSaveBackUpRoutine() {
  Log::Info("BackUp::Box");
  StartAsync(SaveBackUpDataAsync());
  Log::Info("BackUp::Box1");
  while (true) {
    co_await Seconds(SaveFiles::kBackUpSeconds);
    StartAsync(SaveBackUpDataAsync());
  }
}

}  // namespace Tillory::Quornfield
