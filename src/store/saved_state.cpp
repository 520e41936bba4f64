/*
 * Chooses which copy of a save to play on with, and vets values read from one. ChooseSave reads
 * the local file first, weighs it against the cloud when connected, and turns to the backup only
 * if neither gave bytes. Each copy must pass the source's check; an exception there turns the copy
 * into nullopt, so later steps see checked bytes or none.
 */
#include "store/saved_state.h"

#include "core/prefs.h"
#include "core/save_files.h"
#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kFarthestMetres = 1000;

using Bytes = std::optional<std::string>;

Bytes ReadCopy(const std::filesystem::path& path, const SaveSource& source) {
  try {
    Bytes bytes = Files::Read(path);
    // A failed read and a failed check both end in the handler below, which sets the file aside. A
    // read that just gives nothing skips that.
    if (bytes) source.check(*bytes);
    return bytes;
  } catch (const std::exception& error) {
    if (!source.localUnreadable.empty()) Log::Error("{}{}", source.localUnreadable, error.what());
    Files::SetAside(path);
    return std::nullopt;
  }
}

Bytes CheckedDownload(CloudDownload download, const SaveSource& source) {
  if (download.Failed()) Log::Error("{}", source.downloadFailed);
  if (!download.Ok()) return std::nullopt;
  try {
    source.check(download.bytes);
    return std::move(download.bytes);
  } catch (const std::exception& error) {
    Log::Error("{}{}", source.cloudUnreadable, error.what());
    return std::nullopt;
  }
}

Task<Bytes> WeighAgainstCloud(Bytes local, SaveSource source) {
  FirebaseFileStorageHandler& storage = *FirebaseFileStorageHandler::Instance();
  CloudDownload download = co_await storage.DownloadUserFileAsync(source.fileType);
  // Any status but Missing counts, so a failed download or unreadable bytes also keep the cloud
  // copy from being overwritten below.
  const bool mayExist = download.status != CloudDownload::Status::Missing;
  const bool wanted = !local || Prefs::PreferServerData();
  Bytes cloud = CheckedDownload(std::move(download), source);

  if (wanted && cloud) co_return cloud;
  if (wanted && mayExist) {
    // What could not be read may be the player's only true save.
    storage.ProtectCloudCopy(source.fileType);
  } else if (local) {
    // Reached with a good local file that either outranks the cloud or has no cloud copy to
    // compete with.
    storage.UploadUserFileAsync(source.fileType);
  }
  co_return local;
}

Routine LoadAfter(float seconds, std::function<Routine()> load) {
  co_await RealSeconds(seconds);
  co_await load();
}

}  // namespace

void LoadAfterConnecting(Component* owner, float delaySeconds, std::function<Routine()> load) {
  Event<>& connected = FirebaseFileStorageHandler::Instance()->OnFirebaseConnectionStatusUpdated;
  connected.Add(owner, [&connected, owner, delaySeconds, load = std::move(load)] {
    Log::Info("{} :: OnFirebaseConnectionStatusUpdated", owner->Owner()->name);
    // Unsubscribing first keeps a later status change from starting a second load.
    connected.Remove(owner);
    owner->StartAsync(LoadAfter(delaySeconds, load));
  });
}

Task<Bytes> ChooseSave(SaveSource source) {
  Bytes bytes = ReadCopy(SaveFiles::Main(source.fileName), source);
  if (FirebaseFileStorageHandler::Instance()->IsConnected()) {
    bytes = co_await WeighAgainstCloud(std::move(bytes), source);
  }
  if (!bytes && SaveFiles::BackUpFolderExists()) bytes = ReadCopy(SaveFiles::BackUp(source.fileName), source);
  co_await Until([] { return !Application::IsPaused(); });
  co_return bytes;
}

std::optional<SavedPose> CheckedPose(Vec3 position, Quat rotation) {
  // The finite test is needed because a NaN length compares as not greater and would pass the
  // distance test.
  if (!IsFinite(position) || glm::length(position) > kFarthestMetres) return std::nullopt;
  const float length = glm::length(rotation);
  // Zero, NaN and infinite lengths cannot be normalised, so the place is kept with a default
  // rotation. Otherwise a length of 2 is divided down to 1, while 1.00005 is within the tolerance.
  if (!std::isnormal(length)) return SavedPose{position, Quat()};
  // A sound rotation stays bit for bit as it was saved.
  constexpr float kTolerance = 1e-4f;
  return SavedPose{position, std::abs(length - 1) < kTolerance ? rotation : rotation / length};
}

std::optional<ItemType> CheckedProduct(int number) {
  return number == 0 ? std::nullopt : EnumFromInt<ItemType>(number);
}

}  // namespace Tillory::Quornfield
