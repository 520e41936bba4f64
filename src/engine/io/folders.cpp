/*
 * Finds the game's folders and keeps the data folder to one process at a time. A DataFolder makes
 * the folder, locks the .lock file in it and, as its last step, stores the path in openFolder,
 * which Path reads without a mutex. So it must be built before any thread asks for a path, and
 * outlive the asking.
 */
#include "engine/io/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/io/files.h"

namespace Tillory {
namespace {

namespace fs = std::filesystem;

// Belongs to the open DataFolder, which outlives the engine and its statics.
fs::path openFolder;

const fs::path& ProgramFolder() {
  // Found once and kept. Links are resolved, so starting the game through a symlink still leads to
  // the real folder.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

[[noreturn]] void FailToWrite(const fs::path& folder, std::error_code error) {
  throw FileError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) FailToWrite(folder, error);
  // When access fails, lock stays -1 and errno tells why, so one check below serves both calls.
  // O_CLOEXEC matters because a child that inherited the descriptor would keep the lock after the
  // game ends.
  if (access(folder.c_str(), W_OK | X_OK) == 0)
    lock = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) FailToWrite(folder, {errno, std::generic_category()});
  // The system lets go of the lock however the process ends, so a crash leaves nothing to clean up.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(lock);
    throw FileError(fmt::format("Another copy of the game is already using the data folder {}", folder.string()));
  }
  // Made absolute so that a later change of the working folder does not move the saves.
  openFolder = fs::absolute(folder);
}

DataFolder::~DataFolder() {
  // Cleared while the lock is still held, so Path stops answering before another copy can get in.
  openFolder.clear();
  close(lock);
}

fs::path DataFolder::Default() {
  // A relative value is passed over, as the XDG rules ask, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tillory";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tillory";
  throw FileError("There is no home folder for the saves: name one with --data-dir");
}

fs::path DataFolder::Path(const fs::path& name) {
  if (openFolder.empty()) throw FileError("No data folder is open for " + name.string());
  return openFolder / name;
}

fs::path ContentPath(std::string_view name) { return ProgramFolder() / "content" / name; }

fs::path AssetPath(std::string_view name) { return ProgramFolder() / "assets" / name; }

}  // namespace Tillory
