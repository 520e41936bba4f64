#include "core/firebase_file_storage_handler.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/item_manager.h"
#include "core/player_prefs_data.h"
#include "core/prefs.h"
#include "core/qf_extensions.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "monetization/ads_manager.h"
#include "platform/account_settings.h"
#include "store/box_data.h"
#include "store/box_manager.h"
#include "store/rack_data.h"
#include "store/rack_manager.h"

namespace Tillory {

using namespace Quornfield;

using QuornfieldMonetization::QF_Extensions;
namespace {

constexpr float kStartUpSeconds = 0.5f;
constexpr float kPollSeconds = 1;
constexpr float kUploadAllLeadSeconds = 1;
constexpr float kUploadAllGapSeconds = 15;
constexpr std::array kAllFiles{FileType::SHOP, FileType::RACK, FileType::BOX, FileType::UserPrefs};

AppStatic<std::set<FileType>> protectedCopies;
// What a cloud load fetched and checked, kept for the reloaded world so that it depends on no second download. None
// for a file that the account does not have.
AppStatic<std::map<FileType, std::optional<std::string>>> fetchedCopies;

std::string_view FileName(FileType fileType) {
  switch (fileType) {
    case FileType::RACK:
      return "rack.json";
    case FileType::BOX:
      return "box.dat";
    case FileType::UserPrefs:
      return "prefs.json";
    default:
      return "shop.dat";
  }
}

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The file as its owner would save it now; none, with the reason logged, when the owner has nothing to give.
std::optional<std::string> CurrentBytes(FileType fileType) {
  if (fileType == FileType::RACK) {
    std::optional<std::string> text = RackManager::Instance()->GetDataJsonStringToSave();
    if (text && !text->empty()) return text;
    Log::Error("JSON string is null or empty. No data to upload.");
    return std::nullopt;
  }
  if (fileType == FileType::BOX) {
    if (const auto boxes = BoxManager::Instance()->GetBoxDataArrayToSave()) return EncodeBoxData(*boxes);
    Log::Info("Data Array Null");
    return std::nullopt;
  }
  return ItemManager::Instance()->GetShopDataToSave().Encode();
}

// Throws unless the file's owner could load it.
void CheckReadable(FileType fileType, std::string_view bytes) {
  if (fileType == FileType::SHOP && ShopSaveData::Decode(bytes).Empty()) throw FormatError("it holds no shop");
  if (fileType == FileType::RACK) {
    DecodeRackData(bytes);
    if (!Json::Parse(bytes).Find("objectDatas")) throw FormatError("it holds no racks");
  }
  if (fileType == FileType::BOX) DecodeBoxData(bytes);
  if (fileType == FileType::UserPrefs) PlayerPrefsData::Decode(bytes);
}

Routine RaiseAfterStartUp(FirebaseFileStorageHandler* handler) {
  co_await RealSeconds(kStartUpSeconds);
  // Before any owner loads, and so before the hub may write the account's preferences over the device's.
  handler->TakesAccountSet();
  handler->OnFirebaseConnectionStatusUpdated.Raise();
}

bool DeviceHasOwnShop() {
  return std::ranges::any_of(std::array{"shop.dat", "rack.json", "box.dat"},
                             [](const char* name) { return Files::Exists(SaveFiles::Main(name)); });
}

}  // namespace

void FirebaseFileStorageHandler::OnAwake() { SplashScreenEnded(); }

void FirebaseFileStorageHandler::Start() {
  Log::Info("Cloud storage handler started");
  InitializeFirebase();
  if (Settings::Get<AccountSettings>().silentSignIn) InitializeGooglePlayGamesSignIn();
  ProceedToMainApp();
}

void FirebaseFileStorageHandler::ProceedToMainApp() {
  Log::Info("Proceeding to main app...");
  StartAsync(RaiseAfterStartUp(this));
}

// The owners take the account's shop, racks and boxes when a Load asked for them or the device has none of its own;
// the preferences must then come with them, or the game would be of two moments.
bool FirebaseFileStorageHandler::TakesAccountSet() {
  if (!takesAccountSet) takesAccountSet = Prefs::PreferServerData() || !DeviceHasOwnShop();
  return *takesAccountSet;
}

void FirebaseFileStorageHandler::SetAccountHoldsMore(bool holdsMore) {
  if (holdsMore == accountHoldsMore) return;
  accountHoldsMore = holdsMore;
  OnAccountStandingChanged.Raise();
}

Task<std::optional<bool>> FirebaseFileStorageHandler::AccountIsAhead() {
  const CloudDownload download = co_await Fetch(FileType::UserPrefs);
  if (download.status == CloudDownload::Status::Missing) co_return false;
  if (download.Failed()) co_return std::nullopt;
  try {
    co_return PlayerPrefsData::Decode(download.bytes).HoldsMoreProgressThanDevice();
  } catch (const FormatError& error) {
    Log::Warning("The account's prefs.json cannot be read: {}", error.what());
    co_return std::nullopt;
  }
}

// An automatic upload over a game further on than this device's would lose the player's progress without asking.
Task<bool> FirebaseFileStorageHandler::MayReplaceAccountGame() {
  const std::optional<bool> ahead = co_await AccountIsAhead();
  if (!ahead) {
    Log::Warning("Not uploading: the account's progress is not known");
    co_return false;
  }
  SetAccountHoldsMore(*ahead);
  if (*ahead) Log::Warning("Not uploading: the account holds a game further on than this device's");
  co_return !*ahead;
}

Routine FirebaseFileStorageHandler::CheckAccountStanding() {
  if (const std::optional<bool> ahead = co_await AccountIsAhead()) SetAccountHoldsMore(*ahead);
}

std::string FirebaseFileStorageHandler::CloudPath(FileType fileType) const {
  // An id that held a slash or ".." would read or write another account's files.
  if (!IsPlainPathStep(userId)) throw AccountError("The user's id cannot name a folder");
  return fmt::format("users/{}/{}", userId, FileName(fileType));
}

bool& FirebaseFileStorageHandler::BusyFlag(FileType fileType) {
  switch (fileType) {
    case FileType::RACK:
      return isRackUploading;
    case FileType::BOX:
      return isBoxUploading;
    default:
      return isShopUploading;
  }
}

void FirebaseFileStorageHandler::ProtectCloudCopy(FileType fileType) { protectedCopies->insert(fileType); }

bool FirebaseFileStorageHandler::MayUpload(FileType fileType) const {
  if (!currentUser || !QF_Extensions::InternetAvailable()) return false;
  if (!protectedCopies->contains(fileType)) return true;
  Log::Warning("Not uploading {}: its cloud copy could not be read and may be the better one", FileName(fileType));
  return false;
}

// Each upload sends all four files as of one frame: one file sent alone left the account with copies of two moments.
RoutineHandle FirebaseFileStorageHandler::UploadUserFileAsync(FileType /*fileType*/) { return StartAsync(UploadSet()); }

RoutineHandle FirebaseFileStorageHandler::UploadUserPrefsJsonStringAsync() { return StartAsync(UploadSet()); }

Routine FirebaseFileStorageHandler::UploadSet() {
  if (std::ranges::any_of(kAllFiles, [this](FileType fileType) { return !MayUpload(fileType); })) co_return;
  // One set that waits stands for every later wish: it sends the shop as it is when it goes.
  if (std::exchange(setWaiting, true)) co_return;
  const std::optional<std::string> user = currentUser;
  const auto busy = [this] { return isShopUploading || isRackUploading || isBoxUploading || isUserPrefUploading; };
  while (!StaticDataManager::AllDataLoaded() || busy()) co_await RealSeconds(kPollSeconds);
  // An automatic upload never replaces a game further on; one look at the account decides for the whole set.
  const bool mayReplace = currentUser == user && co_await MayReplaceAccountGame() && currentUser == user;
  setWaiting = false;
  if (mayReplace) co_await SendSet();
}

// The four puts are started in one frame, so each takes its bytes from the same moment.
Routine FirebaseFileStorageHandler::SendSet() {
  std::vector<RoutineHandle> uploads;
  uploads.reserve(std::size(kAllFiles));
  for (FileType fileType : kAllFiles) {
    uploads.push_back(StartAsync(fileType == FileType::UserPrefs ? UploadPrefs() : Upload(fileType)));
  }
  isUserPrefUploading = uploads.back().Running();
  co_await Until([&uploads] { return std::ranges::none_of(uploads, &RoutineHandle::Running); });
}

Routine FirebaseFileStorageHandler::Upload(FileType fileType) {
  if (!MayUpload(fileType)) co_return;
  const std::optional<std::string> user = currentUser;
  while (!StaticDataManager::AllDataLoaded()) co_await RealSeconds(kPollSeconds);
  if (currentUser != user || !MayUpload(fileType) || BusyFlag(fileType)) co_return;

  std::optional<std::string> bytes = CurrentBytes(fileType);
  if (!bytes || AdsManager::ShowingAppOpen) co_return;
  BusyFlag(fileType) = true;
  try {
    const std::string path = CloudPath(fileType);
    co_await Service<CloudStorageService>().Put(path, std::move(*bytes));
    Log::Info("Data uploaded successfully: {}", path);
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to upload data: {}", error.what());
  }
  BusyFlag(fileType) = false;
}

std::string FirebaseFileStorageHandler::GeneratePlayerPrefsJsonString() const {
  return PlayerPrefsData::FromPreferences().Encode();
}

Routine FirebaseFileStorageHandler::UploadPrefs() {
  if (!MayUpload(FileType::UserPrefs)) co_return;
  try {
    const std::string path = CloudPath(FileType::UserPrefs);
    co_await Service<CloudStorageService>().Put(path, GeneratePlayerPrefsJsonString());
    Log::Info("File uploaded successfully: {}", path);
    Log::Info("Unsaved Cash :: File Upload{}", Prefs::UserUnSavedCash());
    Prefs::SetUserUnSavedCash(0);
    Prefs::SetUserUnSavedEnergy(0);
    SetAccountHoldsMore(false);
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to upload file: {}", error.what());
  }
  isUserPrefUploading = false;
}

void FirebaseFileStorageHandler::UploadDataToServer(bool playerAsked) {
  if (IsConnecterThisSession) return Log::Info("IsConnecterThisSession True");
  if (!StaticDataManager::AllDataLoaded()) return Log::Info("StaticDataManager.AllDataLoaded  False");
  if (IsDataUploading() || Time::Now() < lastUploadTime + kUploadAllGapSeconds || isGamePaused) {
    return Log::Info("IsDataUploading = {}  || isGamePaused = {}", TrueOrFalse(IsDataUploading()),
                     TrueOrFalse(isGamePaused));
  }
  StartAsync(UploadAll(playerAsked));
}

Routine FirebaseFileStorageHandler::UploadAll(bool playerAsked) {
  OnDataUploadingStarted.Raise();
  co_await RealSeconds(kUploadAllLeadSeconds);
  bool mayUpload = !isGamePaused && !AdsManager::ShowingAppOpen;
  // The four files go as one set, so one look at the account's progress decides for all of them.
  if (mayUpload && !playerAsked && IsConnected()) mayUpload = co_await MayReplaceAccountGame();
  if (mayUpload && !isGamePaused && !AdsManager::ShowingAppOpen) {
    lastUploadTime = Time::Now();
    co_await SendSet();
  }
  OnDataUploadingCompleted.Raise();
}

Routine FirebaseFileStorageHandler::PeriodicUpload(float interval) {
  while (true) {
    co_await Seconds(interval);
    UploadDataToServer();
  }
}

Task<CloudDownload> FirebaseFileStorageHandler::DownloadUserFileAsync(FileType fileType) {
  using enum CloudDownload::Status;
  if (auto fetched = fetchedCopies->extract(fileType)) {
    if (std::optional<std::string>& bytes = fetched.mapped()) co_return {Ok, std::move(*bytes)};
    co_return {Missing};
  }
  co_return co_await Fetch(fileType);
}

Task<CloudDownload> FirebaseFileStorageHandler::Fetch(FileType fileType) {
  using enum CloudDownload::Status;
  if (!QF_Extensions::InternetAvailable()) co_return {Failed};
  if (!currentUser) {
    Log::Error("Cannot download file Stream: No user is signed in.");
    co_return {Failed};
  }
  try {
    if (std::optional<std::string> bytes = co_await Service<CloudStorageService>().Get(CloudPath(fileType))) {
      Log::Info("File Stream downloaded successfully");
      co_return {Ok, std::move(*bytes)};
    }
    Log::Warning("Failed to download file Stream: The account has no {}", FileName(fileType));
    co_return {Missing};
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to download file Stream: {}", error.what());
    co_return {Failed};
  }
}

void FirebaseFileStorageHandler::DownLoadServerDataClicked() {
  if (QF_Extensions::InternetAvailable() && !cloudLoad.Running()) cloudLoad = StartAsync(LoadFromCloud());
}

void FirebaseFileStorageHandler::RefuseCloudLoad(std::string_view reason) {
  Log::Warning("Keeping the local game, as {}", reason);
  OnCloudLoadRefused.Raise();
}

Routine FirebaseFileStorageHandler::LoadFromCloud() {
  fetchedCopies->clear();
  std::map<FileType, std::optional<std::string>> copies;
  for (FileType fileType : kAllFiles) {
    CloudDownload download = co_await Fetch(fileType);
    if (download.Failed()) {
      co_return RefuseCloudLoad(fmt::format("the cloud copy of {} did not arrive", FileName(fileType)));
    }
    // A file that the account does not have is no reason to refuse: its owner falls back to its backup copy.
    if (download.status == CloudDownload::Status::Missing) {
      copies[fileType] = std::nullopt;
      continue;
    }
    try {
      CheckReadable(fileType, download.bytes);
    } catch (const FormatError& error) {
      Log::Error("The cloud copy of {} is of no use: {}", FileName(fileType), error.what());
      co_return RefuseCloudLoad("a cloud copy cannot be read");
    }
    copies[fileType] = std::move(download.bytes);
  }
  // An account without any file would only swap the game for its backup copies, and lose its orders.
  if (std::ranges::none_of(copies, [](const auto& copy) { return copy.second.has_value(); })) {
    co_return RefuseCloudLoad("the account holds no game");
  }

  // The account's preferences bring their own order queue; without them the device's stays with its cash.
  const bool bringsOrders = copies[FileType::UserPrefs].has_value();
  fetchedCopies = std::move(copies);
  protectedCopies->clear();
  if (bringsOrders) {
    for (const char* key : {"ORDERED_DATA", "ORDERED_DATA_KEY", "ORDER_TIME"}) Preferences::DeleteKey(key);
  }
  Prefs::SetPreferServerData(true);
  // On the disk before the files go, so that a game that is killed in between takes up the load at its next start.
  Preferences::Flush();
  DeleteAllFiles();
  StaticDataManager::ReloadWorld();
}

void FirebaseFileStorageHandler::DeleteAllFiles() {
  for (const char* name : {"shop.dat", "rack.json", "box.dat", "customer.json"}) {
    try {
      if (Files::Remove(SaveFiles::Main(name))) Log::Info("File deleted: {}", SaveFiles::Main(name).string());
    } catch (const FileError& error) {
      Log::Error("{}", error.what());
    }
  }
}

}  // namespace Tillory
