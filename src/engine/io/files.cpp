/*
 * Reads, writes and moves whole files through system calls, and reports most failures as a
 * FileError with the path and the reason. Write fills a temporary file, syncs it and renames it
 * over the old one, so the path holds either the old bytes or the new. Most calls first ask
 * Allowed, where tests can make the nth step fail or end the process.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/log.h"

namespace Tillory::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

std::atomic<int> stepsUntilFailure = 0;
// Counted on one thread only. Kept out of thread-local storage, which the linker places badly in small programs.
std::atomic<int> stepsUntilDeath = 0;
std::atomic<std::thread::id> dyingThread;

// Stands before every system call that a test may want to fail.
bool Allowed() {
  // The decrement comes last, so that steps of other threads do not count.
  if (stepsUntilDeath > 0 && dyingThread.load() == std::this_thread::get_id() && --stepsUntilDeath == 0) {
    raise(SIGKILL);
  }
  // From 2, this call leaves 1 and passes, the next leaves 0 and fails with EIO, and later ones
  // pass again. A failed exchange reloads `left`, so two threads cannot take the same count.
  int left = stepsUntilFailure;
  while (left > 0 && !stepsUntilFailure.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 1) errno = EIO;
  return left != 1;
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason) {
  throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

[[noreturn]] void FailWithErrno(std::string_view verb, const fs::path& path) {
  Fail(verb, path, std::generic_category().message(errno));
}

class Descriptor {
 public:
  // A refused step looks like a failed open: the number is -1 and errno is set, so callers need
  // one check for both.
  Descriptor(const fs::path& path, int flags)
      : number(Allowed() ? open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly) : -1) {}
  ~Descriptor() {
    if (IsOpen()) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  bool Sync() const { return Allowed() && fsync(number) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = Allowed() ? write(number, bytes.data(), bytes.size()) : -1;
      if (written < 0 && errno != EINTR) return false;
      // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6. An
      // interrupted one is tried again.
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  const int number;
};

void MakeParentFolders(const fs::path& path) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) Fail("write", path, error.message());
}

// Two threads that write one file must not share its temporary file. Others need not wait for each other's disk.
// Made before any other static, so that a writer that outlives the rest still finds them.
constinit std::array<std::mutex, 61> writeLocks;

// Equal paths get the same lock. Different ones may share it too, which costs a wait and nothing
// more.
std::mutex& WriteLockOf(const fs::path& path) { return writeLocks[fs::hash_value(path) % writeLocks.size()]; }

}  // namespace

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> Read(const fs::path& path, size_t maxBytes) {
  // Without O_NONBLOCK, a pipe in the file's place would hang the game.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  // A missing file is an ordinary answer, not an error. This comes before fstat, which could
  // change errno.
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  struct stat status{};
  if (!file.IsOpen() || fstat(file.number, &status) != 0) FailWithErrno("read", path);
  if (!S_ISREG(status.st_mode)) Fail("read", path, "It is not a file");
  if (static_cast<size_t>(status.st_size) > maxBytes) Fail("read", path, "It is too large");

  std::string bytes(status.st_size, '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = Allowed() ? read(file.number, bytes.data() + filled, bytes.size() - filled) : -1;
    if (count < 0 && errno != EINTR) FailWithErrno("read", path);
    // The file ended sooner than its size said. If 60 of 100 bytes came, the string shrinks to 60,
    // which also ends the loop.
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
  const std::scoped_lock lock(WriteLockOf(path));
  MakeParentFolders(path);
  const fs::path temporary = path.string() + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen()) FailWithErrno("write", path);
  // The sync must come before the rename, or the name could point to bytes that are not on the
  // disk yet.
  if (!file.WriteAll(bytes) || !file.Sync() || !Allowed() || rename(temporary.c_str(), path.c_str()) != 0) {
    // Read before unlink, which may overwrite errno.
    const std::string reason = std::generic_category().message(errno);
    unlink(temporary.c_str());
    Fail("write", path, reason);
  }
  // Makes the rename itself last. Some file systems refuse, and the file is whole either way.
  const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Sync();
}

void Append(const fs::path& path, std::string_view bytes) {
  MakeParentFolders(path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  // Writes straight to the end of the file, with no temporary, so a failure midway can leave part
  // of the bytes there.
  if (!file.IsOpen() || !file.WriteAll(bytes)) FailWithErrno("write", path);
}

bool Remove(const fs::path& path) {
  if (Allowed() && unlink(path.c_str()) == 0) return true;
  // False is kept for a file that was not there. A step refused by Allowed carries EIO and so
  // throws.
  if (errno != ENOENT) FailWithErrno("delete", path);
  return false;
}

void Rename(const fs::path& from, const fs::path& to) {
  if (!Allowed() || rename(from.c_str(), to.c_str()) != 0) FailWithErrno("rename", from);
  const Descriptor folder(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Sync();
}

void SetAside(const fs::path& path) {
  const std::string aside = path.string() + ".unreadable";
  // Replaces a file set aside earlier. If the rename fails, nothing is logged or thrown.
  if (Allowed() && rename(path.c_str(), aside.c_str()) == 0) Log::Warning("Kept the unreadable file as {}", aside);
}

// 1 fails the very next step of any thread, and 0 calls it off.
void FailNthOperation(int n) { stepsUntilFailure = n; }

bool FailurePending() { return stepsUntilFailure > 0; }

void DieAtNthStepOfThisThread(int n) {
  // Set before the counter, so that the countdown starts with its thread already known.
  dyingThread = std::this_thread::get_id();
  stepsUntilDeath = n;
}

int StepsLeftBeforeDeath() { return stepsUntilDeath; }

}  // namespace Tillory::Files
