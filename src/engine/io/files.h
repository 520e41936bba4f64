// Whole files in and out. Every file of the game passes through here. Any thread may call these.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tillory {

// Its message is one line that names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Files {

inline constexpr size_t kMaxBytes = size_t{32} << 20;

bool Exists(const std::filesystem::path& path);
// Empty when there is no such file. Throws FileError when it cannot be read or is larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes = kMaxBytes);
// Writes a temporary file, flushes it to the disk and renames it, so `path` always holds the old bytes or the new.
// Makes missing folders. Throws FileError.
void Write(const std::filesystem::path& path, std::string_view bytes);
// Only for logs, where a torn last line does no harm. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);
// False when there was no such file. Throws FileError.
bool Remove(const std::filesystem::path& path);
// Renames `from` over `to` and makes the rename last. Throws FileError.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames a save that could not be read to "NAME.unreadable", so that the next save does not destroy it. Never throws.
void SetAside(const std::filesystem::path& path);

// For tests: the Nth step from now (open, read, write, flush, rename, remove) fails, once. 0 calls it off.
void FailNthOperation(int n);
// True until that step has been reached.
bool FailurePending();
// For the sudden-end tests: the Nth step from now on this thread kills the process, as a power cut or the system
// would. 0 calls it off. Returns the steps that were left untaken.
void DieAtNthStepOfThisThread(int n);
int StepsLeftBeforeDeath();

}  // namespace Files
}  // namespace Tillory
