// RackManager: bringing the saved layout back. Nothing in the file is trusted.
#include <fmt/format.h>

#include <algorithm>

#include "core/firebase_file_storage_handler.h"
#include "core/prefs.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/record.h"
#include "player/battery_handler.h"
#include "player/trolley.h"
#include "player/trolley_stand.h"
#include "store/event_extensions.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/saved_state.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kLoadDelaySeconds = 0.5f;
constexpr char kDescription[] = "rack data";

void LogSkipped(std::string_view what) { Log::Warning("Skipped {} in {}.", what, kRackFile); }

template <class T>
T ParseJsonText(std::string_view text) {
  return FromJsonText<T>(text);
}
// A file without its list of racks counts as unreadable: taken as a shop, it was uploaded over a whole cloud copy.
template <>
RackData ParseJsonText<RackData>(std::string_view text) {
  return DecodeRackData(text);
}

// Storage records are judged by storageVariationType alone, while the others need a known rack
// type, variation and design. CreateAndPositionRack casts these numbers without a check, so this
// test has to come first.
bool NamesARack(const ObjectData& record) {
  if (record.rackType == static_cast<int>(RackType::Storage)) {
    return EnumFromInt<StorageVariationType>(record.storageVariationType).has_value();
  }
  return EnumFromInt<RackType>(record.rackType) && EnumFromInt<VariationType>(record.variationType) &&
         EnumFromInt<DesignType>(record.designType);
}

// Item type 0 leaves the shelf as it is without a warning, while another number that fails the
// check is logged. Nothing is awaited here: it is a task so that RestoreSides can await either
// overload in the same way.
Task<> RestoreShelf(ShelfProduct* shelf, ShelfData data) {
  if (const auto product = CheckedProduct(data.itemType)) {
    shelf->SetData(data.quantity, *product);
  } else if (data.itemType != 0) {
    LogSkipped("a shelf with an unknown product");
  }
  co_return;
}

// Brings quantity and the list of counts to the same length before any box is made. With quantity
// 5 and three counts, 2 boxes are logged as lost and 3 come back. With quantity 4 and no counts,
// all 4 are logged and the shelf stays empty.
Task<> RestoreShelf(ShelfStorage* shelf, ShelfData data) {
  const auto kind = static_cast<StoredBoxType>(data.boxType);
  if (data.quantity <= 0 || kind == StoredBoxType::None) co_return;
  // Dropping the whole shelf for a short list lost every box on it: those the list counts come back.
  if (const auto counted = std::ssize(data.boxesQuantities); data.quantity > counted) {
    LogSkipped(
        fmt::format("{} of {} boxes of a storage shelf that have no count", data.quantity - counted, data.quantity));
    data.quantity = static_cast<int>(counted);
  }
  // The list can also be too long: quantity 2 with counts 6, 4 and 9 keeps 6 and 4.
  data.boxesQuantities.resize(data.quantity);
  if (data.boxesQuantities.empty()) co_return;

  const auto product = CheckedProduct(data.itemType);
  // A battery shelf does not need a known product, so this case comes before the one that tests
  // it.
  if (kind == StoredBoxType::Battery) {
    co_await shelf->SetData(std::move(data.boxesQuantities));
  } else if (kind == StoredBoxType::Product && product) {
    co_await shelf->SetData(*product, std::move(data.boxesQuantities));
  } else {
    LogSkipped("a storage shelf with unknown boxes");
  }
}

// Saved shelves are paired with the side's shelves by index. With 5 saved and 4 on the side, the
// fifth is logged and dropped; with 3 saved, the fourth shelf is left untouched. The record is
// taken by value so that it lives in the coroutine for as long as the restoring waits.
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
  // Read here because OnApplicationPause reports only later changes, and the load must know
  // whether the app is paused already.
  pause = Application::IsPaused();
  LoadAfterConnecting(this, kLoadDelaySeconds, [this] { return LoadRackAsync(); });
}

// The file is read on the pool, and a read error comes back as text in Read rather than as an
// exception. Parsing follows after the wait. A missing file has neither text nor error, so it
// passes without a log entry and nothing is set aside.
template <class T>
Task<std::optional<T>> RackManager::LoadJsonFileAsync(std::filesystem::path filePath, std::string description) {
  struct Read {
    std::optional<std::string> text;
    std::string error;
  };
  Read read = co_await OnPool([filePath] {
    try {
      return Read{Files::Read(filePath), {}};
    } catch (const FileError& error) {
      return Read{std::nullopt, error.what()};
    }
  });
  if (read.text) {
    Log::Info("data=>>>{}", *read.text);
    try {
      co_return ParseJsonText<T>(*read.text);
    } catch (const std::exception& error) {
      read.error = error.what();
    }
  }
  if (!read.error.empty()) {
    Log::Error("Error loading {}: {}", description, read.error);
    // What cannot be read is kept aside, before a save can overwrite it.
    Files::SetAside(filePath);
  }
  co_return std::nullopt;
}

// Uses the same parser as the local file, so a cloud copy without its list of racks is refused as
// well. A refused copy leaves rackDataFromServer empty.
template <class T>
std::optional<T> RackManager::DeserializeFromStream(std::string_view stream, std::string_view description) {
  try {
    return ParseJsonText<T>(stream);
  } catch (const std::exception& error) {
    Log::Error("Failed to deserialize {}: {}", description, error.what());
    return std::nullopt;
  }
}

Task<> RackManager::LoadDataFromLocalAsync() {
  rackData = co_await LoadJsonFileAsync<RackData>(SaveFiles::Main(kRackFile), kDescription);
}

Task<> RackManager::LoadRackDataFromFirebaseAsync() {
  CloudDownload download = co_await FirebaseFileStorageHandler::Instance()->DownloadUserFileAsync(FileType::RACK);
  // Anything but a clear Missing counts as a possible copy. A failed download or unreadable bytes
  // therefore give cloudMayExist without rackDataFromServer, which is the case
  // SelectAppropriateRackData protects.
  cloudMayExist = download.status != CloudDownload::Status::Missing;
  if (download.Ok()) {
    rackDataFromServer = DeserializeFromStream<RackData>(download.bytes, "rack data from Firebase");
  } else if (download.Failed()) {
    Log::Error("Failed to download rack data.");
  }
}

// The device's data wins unless there is none or the player prefers the server's. If the cloud is
// wanted and was read, it replaces rackData; if it is wanted but could not be read, the cloud copy
// is protected and rackData stays as it was. Otherwise local data is uploaded, also when the cloud
// was wanted but is known to hold nothing.
void RackManager::SelectAppropriateRackData() {
  const bool cloudWanted = !rackData || Prefs::PreferServerData();
  if (cloudWanted && rackDataFromServer) {
    rackData = std::move(rackDataFromServer);
  } else if (cloudWanted && cloudMayExist) {
    // Uploading the device's copy over one that could not be read lost what may be the player's only true save.
    FirebaseFileStorageHandler::Instance()->ProtectCloudCopy(FileType::RACK);
  } else if (rackData) {
    UploadRackDataToFirebase();
  }
  rackDataFromServer.reset();
}

// Overwrites rackData even with nothing, so it is called only when neither the file nor the cloud
// gave a layout.
Task<> RackManager::LoadDataFromLocalBackUpAsync() {
  if (!SaveFiles::BackUpFolderExists()) co_return;
  rackData = co_await LoadJsonFileAsync<RackData>(SaveFiles::BackUp(kRackFile), kDescription);
}

// The order matters: the choice needs both the local and the cloud result, and the backup is the
// last resort. If the app is paused by the end, the data is parked for OnApplicationPause, and
// rackDataLoaded stays unset until the layout has been built.
Routine RackManager::LoadRackAsync() {
  co_await LoadDataFromLocalAsync();
  if (FirebaseFileStorageHandler::Instance()->IsConnected()) {
    co_await LoadRackDataFromFirebaseAsync();
    SelectAppropriateRackData();
  }
  if (!rackData) co_await LoadDataFromLocalBackUpAsync();
  if (pause) {
    tempData = std::move(rackData);
    dataLoadedOnPause = true;
    co_return;
  }
  co_await PopulateData(std::move(rackData));
  StaticDataManager::rackDataLoaded = true;
}

void RackManager::OnApplicationPause(bool paused) {
  pause = paused;
  // The flag is cleared as it is read, so only the first resume after such a load builds the
  // layout. It is kept apart from tempData because empty tempData is a valid result that means a
  // new shop.
  if (pause || !std::exchange(dataLoadedOnPause, false)) return;
  // The manager is passed as a parameter, not captured: a coroutine keeps its parameters, while
  // captures would go with the temporary lambda at the first wait.
  StartAsync([](RackManager* racks) -> Routine {
    co_await racks->PopulateData(std::exchange(racks->tempData, std::nullopt));
    StaticDataManager::rackDataLoaded = true;
  }(this));
}

// The event is raised after all three lists are filled, so its counts describe the finished
// layout. The backup routine starts last for saved and new shops alike, since it makes a copy at
// once.
Task<> RackManager::PopulateData(std::optional<RackData> data) {
  if (data) {
    co_await PopulateRacks(std::move(data->objectDatas));
    PopulateSpecialFurniture(data->specialFurnitureDatas);
    PopulateCashCounters(data->cashCounterObjectDatas);
    EventExtensions::InvokeIfApplicable(OnRackPopulated, RackCount(), static_cast<int>(availableRacks.size()));
  } else {
    co_await PopulateDefaultRacks();
  }
  StartRoutine(AutoSaveBackUpRoutine());
}

// A record with a bad pose or kind is dropped, but one whose template failed goes to unbuiltRacks
// and is saved again.
Task<> RackManager::PopulateRacks(std::vector<ObjectData> data) {
  for (ObjectData& record : data) {
    if (!CheckedPose(record.position, record.rotation) || !NamesARack(record)) {
      LogSkipped("a rack of unknown kind or place");
      continue;
    }
    // The record is copied into this call, so it is still whole if it has to be kept as unbuilt.
    Rack* rack = co_await CreateAndPositionRack(record);
    if (!rack) {
      // Left out of the next save, a rack that was paid for was gone for good when its template failed once.
      unbuiltRacks.push_back(std::move(record));
      continue;
    }
    Object* root = rack->mainTransform;
    // Both kinds are tried on each root; a root without sides of one kind simply gives an empty
    // loop.
    co_await RestoreSides<RackProduction>(root, record);
    co_await RestoreSides<RackStorage>(root, record);
    // Registered after the shelves are restored, so allRacks does not list a rack that is still
    // being filled.
    Register(root);
  }
}

// Relies on NamesARack having passed the record. The rack may be null, which PositionRack
// tolerates and PopulateRacks handles.
Task<Rack*> RackManager::CreateAndPositionRack(ObjectData objData) {
  const auto type = static_cast<RackType>(objData.rackType);
  Rack* rack = nullptr;
  if (type == RackType::Storage) {
    rack = co_await CreateRack(type, static_cast<StorageVariationType>(objData.storageVariationType));
  } else {
    rack = co_await CreateRack(type, static_cast<VariationType>(objData.variationType),
                               static_cast<DesignType>(objData.designType));
  }
  PositionRack(rack, objData);
  co_return rack;
}

void RackManager::PositionRack(Rack* rack, const ObjectData& data) {
  const std::optional<SavedPose> pose = CheckedPose(data.position, data.rotation);
  // The pose goes to mainTransform, the root shared by the sides, so a composite rack moves as
  // one.
  if (rack && pose) rack->mainTransform->SetPose(pose->position, pose->rotation);
}

void RackManager::PopulateSpecialFurniture(const std::vector<SpecialFurnitureData>& data) {
  for (const SpecialFurnitureData& record : data) {
    const auto type = EnumFromInt<ElectronicEquipmentType>(record.itemIndex);
    const auto pose = CheckedPose(record.position, record.rotation);
    // The stand is made only when both type and pose are good, so a bad record leaves no object
    // behind.
    TrolleyStand* stand = type && pose ? CreateSpecialFurniture(*type) : nullptr;
    if (!stand) {
      LogSkipped("a stand of unknown kind or place");
      continue;
    }
    stand->Owner()->SetPose(pose->position, pose->rotation);
    allSpecialFurnitures.emplace_back(stand);
    if (Trolley* trolley = stand->GetTrolley()) {
      // The charge is limited to the range 0 to 1, so a saved 1.7 becomes 1. It is restored before
      // the event, so listeners get a trolley with its charge in place.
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
    // Going through AddCashCounterData also tells CashCounterManager of the counter. The pose is
    // set first, so it is registered where it stands.
    AddCashCounterData(counter, false);
  }
}

}  // namespace Tillory::Quornfield
