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

struct Pose {
  Vec3 position;
  Quat rotation;
};

// Where the piece stands on file: a piece in the hands is still where it stood.
Pose PoseOf(const Object& root, const std::optional<Pose>& moved) {
  return moved ? *moved : Pose{root.Position(), root.Rotation()};
}

ObjectData Describe(const Rack& rack, const std::optional<Pose>& moved) {
  const Object& root = *rack.mainTransform;
  const Pose pose = PoseOf(root, moved);
  ObjectData record{.position = Flat(pose.position),
                    .rotation = pose.rotation,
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

SpecialFurnitureData Describe(ElectronicStand& stand, const std::optional<Pose>& moved) {
  const Trolley* trolley = TrolleyOf(&stand);
  const Pose pose = PoseOf(*stand.mainTransform, moved);
  return {pose.position, pose.rotation, static_cast<int>(stand.electronicEquipmentType),
          static_cast<int>(OrderType::ElectronicEquipments),
          trolley ? trolley->GetBatteryHandler()->batteryAvailableTimer : 0};
}

CashCounterObjectData Describe(const CashCounter& counter, const std::optional<Pose>& moved) {
  const Pose pose = PoseOf(*counter.mainTransform, moved);
  return {pose.position, pose.rotation, static_cast<int>(counter.cashCounterType)};
}

}  // namespace

std::optional<RackData> RackManager::GetDataToSave() const {
  Log::Info("GetDataJsonStringToSave::Rack");
  if (!AllAlive(allRacks) || !AllAlive(allSpecialFurnitures) || !AllAlive(allCashCounters)) return std::nullopt;

  // Departs from writing the piece where the hands hold it: a kill then left it in the air, or inside a wall.
  const auto movedPose = [this](const Object* root) {
    return moved && moved->root.Get() == root ? std::optional(Pose{moved->position, moved->rotation}) : std::nullopt;
  };
  RackData data;
  std::set<const Object*> roots;
  for (const auto& rack : allRacks) {
    if (roots.insert(rack->mainTransform).second) {
      data.objectDatas.push_back(Describe(*rack, movedPose(rack->mainTransform)));
    }
  }
  data.objectDatas.insert(data.objectDatas.end(), unbuiltRacks.begin(), unbuiltRacks.end());
  const Ref<BoxManager>& boxes = BoxManager::Instance();
  for (const auto& stand : allSpecialFurnitures) {
    // A stand just out of its crate is on file as that crate.
    if (boxes && boxes->IsKeptAsCrate(stand.Get())) continue;
    data.specialFurnitureDatas.push_back(Describe(*stand, movedPose(stand->mainTransform)));
  }
  for (const auto& counter : allCashCounters) {
    if (boxes && boxes->IsKeptAsCrate(counter.Get())) continue;
    data.cashCounterObjectDatas.push_back(Describe(*counter, movedPose(counter->mainTransform)));
  }
  return data;
}

std::optional<std::string> RackManager::GetDataJsonStringToSave() const {
  const std::optional<RackData> data = GetDataToSave();
  return data ? std::optional(EncodeRackData(*data)) : std::nullopt;
}

namespace {

void LogRackOutcome(const std::optional<std::string>& failure) {
  if (failure) {
    Log::Error("Error saving rack data: {}", *failure);
  } else {
    Log::Info("rack data saved to: {}", SaveFiles::Main(kRackFile).string());
  }
}

}  // namespace

void RackManager::JoinSaveSet() {
  SaveSet::Join(this, SaveFiles::Main(kRackFile), [this] { return TakeForSaveSet(); }, LogRackOutcome);
}

void RackManager::OnDestroy() { SaveSet::Leave(this); }

void RackManager::KeepOnFileAt(Object* root, Vec3 position, Quat rotation) { moved = Moved{root, position, rotation}; }

void RackManager::ForgetMove(const Object* root) {
  if (moved && (!moved->root || moved->root.Get() == root)) moved.reset();
}

SaveSet::Part RackManager::TakeForSaveSet() const {
  // Once loaded, this world's racks are saved until it goes, even in the frame that reloads it.
  savable = savable || StaticDataManager::AllDataLoaded();
  if (!savable) return SaveSet::Part::Keep();
  std::optional<RackData> data = GetDataToSave();
  if (!data) return SaveSet::Part::Later();
  return SaveSet::Part::Of([data = std::move(*data)] { return EncodeRackData(data); });
}

// rack.json goes to the disk with the other saves, as of the end of this frame: written alone, a kill between it and
// box.dat or the preferences gave back a shop of two moments, with goods made or lost.
void RackManager::SaveData() const {
  if (savable || StaticDataManager::AllDataLoaded()) SaveSet::Request();
}

void RackManager::SaveRack(bool /*skipOnPause*/, bool /*forced*/) const {
  SaveData();
  BoxManager::Instance()->SaveData();
}

void RackManager::UploadRackDataToFirebase() {
  Log::Info("Uploading rack data to Firebase...");
  FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::RACK);
}

// A copy of the last whole set: the rack file's own copy, made apart from the others, mixed two moments.
Routine RackManager::SaveBackUpDataAsync() const {
  SaveFiles::BackUpTheSet();
  co_return;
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
