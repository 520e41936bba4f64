// RackManager: writing rack.json and its copies.
#include <set>

#include "core/firebase_file_storage_handler.h"
#include "core/order_type.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/ref_list.h"
#include "engine/io/files.h"
#include "player/battery_handler.h"
#include "player/trolley.h"
#include "store/box_manager.h"
#include "store/electronic_stand.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

ShelfData Describe(const ShelfProduct& shelf) { return {static_cast<int>(shelf.itemType), shelf.ItemCount()}; }

ShelfData Describe(const ShelfStorage& shelf) {
  ShelfData data{.itemType = static_cast<int>(shelf.itemType), .boxType = static_cast<int>(shelf.boxType)};
  for (const StockBox* box : shelf.ProdBoxes()) {
    if (box) data.boxesQuantities.push_back(box->ItemsCount());
  }
  data.quantity = static_cast<int>(data.boxesQuantities.size());
  return data;
}

template <class Side>
void DescribeShelves(const Side& side, ObjectData& record) {
  std::vector<ShelfData>* shelves = ShelvesOfSide(record, side);
  if (!shelves) return;
  for (const auto& shelf : side.shelves) shelves->push_back(Describe(*shelf));
}

ObjectData Describe(const Rack& rack) {
  const Object& root = *rack.mainTransform;
  ObjectData record{.position = Flat(root.Position()),
                    .rotation = root.Rotation(),
                    .rackType = static_cast<int>(rack.rackType),
                    .variationType = static_cast<int>(rack.variationType),
                    .designType = static_cast<int>(rack.design)};
  for (const RackProduction* side : root.GetAllInChildren<RackProduction>()) DescribeShelves(*side, record);
  if (const auto* storage = root.Get<RackStorage>()) {
    record.storageVariationType = static_cast<int>(storage->storageVariationType);
    DescribeShelves(*storage, record);
  }
  return record;
}

SpecialFurnitureData Describe(ElectronicStand& stand) {
  const Trolley* trolley = TrolleyOf(&stand);
  return {stand.mainTransform->Position(), stand.mainTransform->Rotation(),
          static_cast<int>(stand.electronicEquipmentType), static_cast<int>(OrderType::ElectronicEquipments),
          trolley ? trolley->GetBatteryHandler()->batteryAvailableTimer : 0};
}

CashCounterObjectData Describe(const CashCounter& counter) {
  return {counter.mainTransform->Position(), counter.mainTransform->Rotation(),
          static_cast<int>(counter.cashCounterType)};
}

}  // namespace

std::optional<RackData> RackManager::GetDataToSave() const {
  Log::Info("GetDataJsonStringToSave::Rack");
  if (!AllAlive(allRacks) || !AllAlive(allSpecialFurnitures) || !AllAlive(allCashCounters)) return std::nullopt;

  RackData data;
  std::set<const Object*> roots;
  for (const auto& rack : allRacks) {
    if (roots.insert(rack->mainTransform).second) data.objectDatas.push_back(Describe(*rack));
  }
  data.objectDatas.insert(data.objectDatas.end(), unbuiltRacks.begin(), unbuiltRacks.end());
  for (const auto& stand : allSpecialFurnitures) data.specialFurnitureDatas.push_back(Describe(*stand));
  for (const auto& counter : allCashCounters) data.cashCounterObjectDatas.push_back(Describe(*counter));
  return data;
}

std::optional<std::string> RackManager::GetDataJsonStringToSave() const {
  const std::optional<RackData> data = GetDataToSave();
  return data ? std::optional(EncodeRackData(*data)) : std::nullopt;
}

void RackManager::SaveData() const {
  if (!StaticDataManager::AllDataLoaded()) return;
  std::optional<RackData> data = GetDataToSave();
  FileQueue::Encoder jsonData;
  if (data) jsonData = [data = std::move(*data)] { return EncodeRackData(data); };
  SaveJsonFile(kRackFile, std::move(jsonData), "rack data");
}

// The text is made on the saves' writer, so that a save does not hold the frame.
void RackManager::SaveJsonFile(std::string_view filePath, FileQueue::Encoder jsonData, const std::string& description) {
  if (!jsonData) {
    Log::Info("Data to Save Is Null");
    return;
  }
  SaveFiles::WriteMain(filePath, std::move(jsonData),
                       [path = SaveFiles::Main(filePath), description](const std::optional<std::string>& failure) {
                         if (failure) {
                           Log::Error("Error saving {}: {}", description, *failure);
                         } else {
                           Log::Info("{} saved to: {}", description, path.string());
                         }
                       });
}

void RackManager::SaveRack() const {
  SaveData();
  BoxManager::Instance()->SaveData();
}

void RackManager::UploadRackDataToFirebase() {
  Log::Info("Uploading rack data to Firebase...");
  FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::RACK);
}

Routine RackManager::SaveBackUpDataAsync() const {
  std::optional<std::string> text = GetDataJsonStringToSave();
  if (!text) {
    Log::Info("Data to Save Is Null");
    co_return;
  }
  try {
    co_await SaveFiles::WriteBackUp(kRackFile, std::move(*text));
    Log::Info("Rack data backup saved to: {}", SaveFiles::BackUp(kRackFile).string());
  } catch (const FileError& error) {
    Log::Error("Error saving rack data backup: {}", error.what());
  }
}

Routine RackManager::AutoSaveBackUpRoutine() {
  Log::Info("BackUp::");
  StartAsync(SaveBackUpDataAsync());
  Log::Info("BackUp::1");
  while (true) {
    co_await Seconds(SaveFiles::kBackUpSeconds);
    StartAsync(SaveBackUpDataAsync());
  }
}

}  // namespace Tillory::Quornfield
