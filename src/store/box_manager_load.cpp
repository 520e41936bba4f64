// BoxManager: bringing the saved boxes back. Nothing in the file is trusted.
#include "core/firebase_file_storage_handler.h"
#include "core/item_manager.h"
#include "core/prefs.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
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

// Vets the item number before Refill casts it or looks it up. What it means depends on the kind of
// box, so each kind has its own test.
bool NamesKnownContent(const BoxData& record) {
  // A product box of item 0 would hold no product, and making its items would find no template.
  if (record.orderType == OrderType::Product) return CheckedProduct(record.itemIndex).has_value();
  // Batteries and electronic equipment do not use the item number. The equipment's subcategory is
  // tested by FindSpawnData, which finds no record for an unknown one.
  if (record.orderType != OrderType::Furniture) return true;
  if (record.subCategoryIndex == static_cast<int>(FurnitureType::CashCounter)) {
    return EnumFromInt<CashCounterType>(record.itemIndex).has_value();
  }
  // The number is a position in the catalogue: with 5 pieces of furniture, 0 to 4 pass.
  return record.itemIndex >= 0 && record.itemIndex < std::ssize(ShopCatalogue().shop.furnitures);
}

std::optional<std::vector<BoxData>> ReadBoxFile(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    return DecodeBoxData(*bytes);
  } catch (const std::exception&) {
    // What cannot be read is kept aside, before a save can overwrite it.
    Files::SetAside(path);
    return std::nullopt;
  }
}

// Goes by the class of the box that was made, not by the record's order type. The casts check
// nothing themselves and rely on RestoreBox having vetted the record.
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
  // LoadBoxAsync tests this flag when its reading is done, so it needs the true state even if no
  // pause or resume has been reported by then.
  pause = Application::IsPaused();
  if (ItemManager::loadSpecificData && Preferences::GetInt(ItemManager::loadDataSpecific) == 0) {
    SaveFiles::SaveDatFilesToPersistentPath(kBoxFile);
  }
  LoadAfterConnecting(this, kLoadDelaySeconds, [this] { return LoadBoxAsync(); });
}

std::optional<std::vector<BoxData>> BoxManager::LoadDataFromDAT() { return ReadBoxFile(SaveFiles::Main(kBoxFile)); }

std::optional<std::vector<BoxData>> BoxManager::LoadDataFromLocalBackUpAsync() {
  if (!SaveFiles::BackUpFolderExists()) return std::nullopt;
  return ReadBoxFile(SaveFiles::BackUp(kBoxFile));
}

Task<std::optional<std::vector<BoxData>>> BoxManager::LoadBoxDataFromFirebaseAsync() {
  CloudDownload download = co_await FirebaseFileStorageHandler::Instance()->DownloadUserFileAsync(FileType::BOX);
  // Only a status of Missing shows that there is no cloud copy; a failed download leaves this
  // true, and so does one that cannot be decoded.
  cloudMayExist = download.status != CloudDownload::Status::Missing;
  if (!download.Ok()) {
    if (download.Failed()) Log::Error("Failed to download the file stream.");
    co_return std::nullopt;
  }
  try {
    std::vector<BoxData> records = DecodeBoxData(download.bytes);
    for (size_t i = 0; i < records.size(); ++i) Log::Info("Box Data: Tillory.Quornfield.BoxData");
    co_return records;
  } catch (const std::exception& error) {
    Log::Error("Failed to convert stream to data class: {}", error.what());
    co_return std::nullopt;
  }
}

Routine BoxManager::LoadBoxAsync() {
  std::optional<std::vector<BoxData>> records = LoadDataFromDAT();
  FirebaseFileStorageHandler& storage = *FirebaseFileStorageHandler::Instance();
  if (storage.IsConnected()) {
    std::optional<std::vector<BoxData>> cloud = co_await LoadBoxDataFromFirebaseAsync();
    // The device's file wins unless it is absent or the preference asks for the cloud. So with
    // both present and no preference, the download is dropped and the local file is uploaded over
    // it.
    const bool cloudWanted = !records || Prefs::PreferServerData();
    if (cloudWanted && cloud) {
      records = std::move(cloud);
    } else if (cloudWanted && cloudMayExist) {
      // Uploading the device's copy over one that could not be read lost what may be the player's only true save.
      storage.ProtectCloudCopy(FileType::BOX);
    } else if (records) {
      storage.UploadUserFileAsync(FileType::BOX);
    }
  }
  // Only a lack of records leads to the backup. A file that was read and lists no boxes counts as
  // a valid save, so a shop without boxes stays that way.
  if (!records) records = LoadDataFromLocalBackUpAsync();
  // Tested after the download, since the app may have been paused while that was under way.
  if (pause) {
    tempData = std::move(records).value_or(std::vector<BoxData>());
    // Set even when nothing was found, so that the resume still runs PopulateData and the load is
    // reported as done.
    dataLoadedOnPause = true;
    co_return;
  }
  co_await PopulateData(std::move(records).value_or(std::vector<BoxData>()));
}

void BoxManager::OnApplicationPause(bool paused) {
  pause = paused;
  // The flag is cleared as it is read, so a second pause and resume does not restore the boxes
  // twice.
  if (pause || !std::exchange(dataLoadedOnPause, false)) return;
  StartAsync(PopulateData(std::exchange(tempData, {})));
}

// Boxes are restored one at a time, which keeps the list in the order of the file. The trolley's
// event and the loaded flag come after the last one, so neither goes out with a partial list. The
// vector is taken by value because it must outlive each wait.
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
  // The cheap tests come first, so a bad record never gets as far as loading a template. One that
  // fails is skipped alone and the rest are still restored.
  if (pose && NamesKnownContent(record) && FindSpawnData(kind)) box = co_await MakeBox(kind);
  if (!box) {
    Log::Warning("Skipped a box of unknown kind or place in {}.", kBoxFile);
    co_return;
  }

  Refill(box, record);
  box->Owner()->SetPose(pose->position, pose->rotation);
  box->rb->SetKinematic(true);
  // Added directly and not through AddProductionBox, so restoring does not count as a change to
  // the list.
  boxesWeHave.emplace_back(box);
  // Only stock boxes ride the trolley; a crate whose record claims to is restored as a loose one.
  if (record.isOnTrolley && dynamic_cast<StockBox*>(box)) {
    box->trolleyStackIndex = record.trolleyBoxIndex;
    trolleyBox.emplace_back(box);
  }
}

// Boxes are held still until all that they may rest on is in place.
Routine BoxManager::RestoreWithDelay() {
  co_await Seconds(kHoldStillSeconds);
  for (Box* box : boxesWeHave) {
    // A box may have been destroyed during the wait, which leaves a null entry in the list.
    if (box) box->rb->SetKinematic(false);
  }
}

}  // namespace Tillory::Quornfield
