// Feeds arbitrary bytes to the reader of preferences.json. Whatever it keeps is written, read and written again alike.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path* const folder = [] {
    Tillory::Log::SetEnabled(false);
    // Every save is flushed to the disk; in memory that costs nothing.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const auto* made = new fs::path(base / ("preferences_fuzzer." + std::to_string(getpid())));
    fs::create_directories(*made);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Folder(), ignored);
    });
    return made;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tillory;
  const fs::path file = Folder() / "preferences.json";
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const auto session = [&](int mark) {
    const PreferencesFile preferences(file);
    const int before = Preferences::GetInt("Fuzzed");
    Preferences::SetInt("Fuzzed", mark);
    return before;
  };
  session(1);
  const std::string written = Files::Read(file).value();
  // A file that was set aside kept nothing to compare.
  if (fs::remove(file.string() + ".unreadable")) return 0;
  // What the game wrote, it reads back whole, and writes again as it was.
  if (session(2) != 1 || Files::Exists(file.string() + ".unreadable")) std::abort();
  session(1);
  if (Files::Read(file).value() != written) std::abort();
  return 0;
}
