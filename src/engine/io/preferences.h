// The key-value store of integers, floats and texts. A change reaches the disk within a second, off the main thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tillory {

// A key that is absent, or holds another type, reads as the fallback. Main thread only.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// Stored as 1 or 0; only 1 reads as true.
inline bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) == 1; }
inline void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Asks for the set of saves to be written at the end of this frame, without waiting for the disk.
void Save();
// Takes the set of saves now and returns once it, and every file handed to FileQueue before it, is on the disk. The
// engine calls it on pause.
void Flush();
// The engine calls it once a frame.
void Update(float realSeconds);

}  // namespace Preferences

// Keeps the preferences in a file while it lives. Without one they are in memory only, until the engine shuts down.
class PreferencesFile {
 public:
  // A damaged file is set aside and its last good copy is taken.
  explicit PreferencesFile(const std::filesystem::path& path);
  ~PreferencesFile();
  PreferencesFile(const PreferencesFile&) = delete;
  PreferencesFile& operator=(const PreferencesFile&) = delete;
};

}  // namespace Tillory
