// BoxManager: writing box.dat and its copies.
#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "engine/io/files.h"
#include "engine/io/save_set.h"
#include "player/trolley.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/electronic_stand.h"
#include "store/order_system.h"
#include "store/product_box.h"
#include "store/rack.h"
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

// A crate comes back a little above the floor.
constexpr float kCrateLift = 1;

BoxData CrateOf(const ShopAsset& piece, Vec3 where) {
  BoxData record{.position = {where.x, where.y + kCrateLift, where.z}, .rotation = {0, 0, 0, 1}};
  if (const auto* rack = dynamic_cast<const Rack*>(&piece)) {
    record.orderType = OrderType::Furniture;
    record.itemIndex = ItemManager::Instance()->FindMeItemIndex(rack->rackType, rack->variationType, rack->design);
    record.subCategoryIndex = static_cast<int>(FurnitureType::Rack);
  } else if (const auto* counter = dynamic_cast<const CashCounter*>(&piece)) {
    record.orderType = OrderType::Furniture;
    record.itemIndex = static_cast<int>(counter->cashCounterType);
    record.subCategoryIndex = static_cast<int>(FurnitureType::CashCounter);
  } else if (const auto* stand = dynamic_cast<const ElectronicStand*>(&piece)) {
    record.orderType = OrderType::ElectronicEquipments;
    record.subCategoryIndex = static_cast<int>(stand->electronicEquipmentType);
  }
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

void BoxManager::JoinSaveSet() {
  SaveSet::Join(this, SaveFiles::Main(kBoxFile), [this] { return TakeForSaveSet(); }, LogOutcome);
  // The queue's entries live in the preferences, and must be of the same moment as the boxes.
  SaveSet::BeforeTaking(this, [] {
    if (const Ref<OrderSystem>& orders = OrderSystem::Instance()) orders->SaveData(false);
  });
}

void BoxManager::OnDestroy() { SaveSet::Leave(this); }

void BoxManager::KeepOnFileAsCrate(ShopAsset* piece, Vec3 where) {
  ForgetCrate(piece);
  uncrated.push_back({piece, where});
}

void BoxManager::ForgetCrate(const ShopAsset* piece) {
  std::erase_if(uncrated, [piece](const Uncrated& entry) { return !entry.piece || entry.piece.Get() == piece; });
}

bool BoxManager::IsKeptAsCrate(const ShopAsset* piece) const {
  return std::ranges::any_of(uncrated, [piece](const Uncrated& entry) { return entry.piece.Get() == piece; });
}

void BoxManager::AddUncratedFurniture(std::vector<BoxData>& records) const {
  for (const auto& [piece, where] : uncrated) {
    // Back at the delivery point, where crates arrive, out of everyone's way.
    const Vec3 spot = spawnPoints.empty() ? where : Vec3(spawnPoints.front().x, 0, spawnPoints.front().y);
    if (piece) records.push_back(CrateOf(*piece, spot));
  }
}

SaveSet::Part BoxManager::TakeForSaveSet() const {
  // Once loaded, this world's boxes are saved until it goes, even in the frame that reloads it.
  savable = savable || StaticDataManager::AllDataLoaded();
  if (!savable) return SaveSet::Part::Keep();
  // A delivery whose boxes are still being made would be on file twice: as its boxes and as an entry still owed.
  if (deliveriesUnderWay > 0) return SaveSet::Part::Later();
  std::optional<std::vector<BoxData>> records = GetBoxDataArrayToSave();
  if (!records) return SaveSet::Part::Later();
  AddUncratedFurniture(*records);
  return SaveSet::Part::Of([records = std::move(*records)] { return EncodeBoxData(records); });
}

// box.dat goes to the disk with the other saves, as of the end of this frame: written alone, a kill between it and
// rack.json or the preferences gave back a shop of two moments, with goods made or lost.
void BoxManager::SaveDataToDAT() {
  if (!StaticDataManager::AllDataLoaded()) return;
  SaveSet::Request();
  OrderSystem::Instance()->SaveData(true);
}

// A copy of the last whole set: the box file's own copy, made apart from the others, mixed two moments.
Routine BoxManager::SaveBackUpDataAsync() const {
  SaveFiles::BackUpTheSet();
  co_return;
}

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
