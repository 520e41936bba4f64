/*
 * Places the save files in the data folder and its backup and server subfolders, and writes them
 * there. WriteMain hands its encoder to FileQueue, BackUpTheSet leaves the copying to SaveSet, and
 * WriteServerCopy returns a routine that writes on the pool. Installing a preset writes the main
 * file directly, without the queue.
 */
#include "core/save_files.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace Tillory::Quornfield::SaveFiles {
namespace {

constexpr char kBackUpFolder[] = "BackUpFiles";
constexpr char kServerFolder[] = "Server";

// `folderCreated` is a view that is read after the wait, so it must refer to text that outlives
// the routine, such as a literal. The path and bytes are held by value for the same reason.
Routine WriteCopy(std::filesystem::path path, std::string bytes, std::string_view folderCreated) {
  // Asked before the write, because afterwards the folder's presence would no longer tell whether
  // it was new.
  const bool hadFolder = Files::Exists(path.parent_path());
  co_await OnPool([path, bytes = std::move(bytes)] { Files::Write(path, bytes); });
  if (!hadFolder) Log::Info("{}{}", folderCreated, path.parent_path().string());
}

}  // namespace

std::filesystem::path Main(std::string_view fileName) { return DataFolder::Path(fileName); }

std::filesystem::path BackUp(std::string_view fileName) { return DataFolder::Path(kBackUpFolder) / fileName; }

void WriteMain(std::string_view fileName, FileQueue::Encoder encode, FileQueue::Report report) {
  FileQueue::Write(Main(fileName), std::move(encode), std::move(report));
}

bool BackUpFolderExists() {
  const std::filesystem::path folder = DataFolder::Path(kBackUpFolder);
  if (Files::Exists(folder)) return true;
  Log::Info("Backup directory NotExist: {}", folder.string());
  return false;
}

void BackUpTheSet() {
  const std::filesystem::path folder = DataFolder::Path(kBackUpFolder);
  if (!Files::Exists(folder)) Log::Info("Backup directory created: {}", folder.string());
  SaveSet::CopyInto(folder, {"shop.dat", "rack.json", "box.dat"});
}

// The writer keeps the one signature that the savers take as a pointer.
Routine WriteServerCopy(std::string fileName, std::string bytes) {  // NOLINT(performance-unnecessary-value-param)
  return WriteCopy(DataFolder::Path(kServerFolder) / fileName, std::move(bytes), "Directory created: ");
}

void SaveDatFilesToPersistentPath(std::string_view fileName) {
  try {
    const auto bytes = Files::Read(ContentPath("presets") / fileName);
    // Thrown before the write, so a missing preset leaves the main file as it was and ends in the
    // warning below; the caller gets no exception.
    if (!bytes) throw FileError("There is no such preset");
    Files::Write(Main(fileName), *bytes);
    Log::Info("File {} saved to {}", fileName, Main(fileName).string());
  } catch (const FileError& error) {
    Log::Warning("Error loading {}: {}", fileName, error.what());
  }
}

}  // namespace Tillory::Quornfield::SaveFiles
