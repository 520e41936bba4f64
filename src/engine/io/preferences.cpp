/*
 * Keeps typed values by key in memory and saves them as part of the SaveSet. Setters change the
 * map and mark it; Update counts the time since then and asks for a save, and the set calls
 * TakeValues for a snapshot that is encoded later. A failed write marks the values again. While no
 * PreferencesFile is open, the same functions work on a map that is never saved.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <map>
#include <memory>
#include <variant>

#include "engine/base/app_static.h"
#include "engine/base/log.h"
#include "engine/io/file_queue.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/save_set.h"

namespace Tillory {
namespace {

namespace fs = std::filesystem;

// Leaves the rest of the second to the disk.
constexpr float kSaveDelaySeconds = 0.75f;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file is one flat object. A float always has a point or an exponent, which tells it from an integer.
std::string Encode(const Values& values) {
  Json::Members members;
  for (const auto& [key, value] : values) {
    members.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
  }
  return Json(std::move(members)).Dump();
}

Values Decode(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.If<Json::Members>()) throw FormatError("expected an object");
  Values values;
  for (const auto& [key, value] : *json.If<Json::Members>()) {
    // A number outside the range of int, such as 2147483648, is skipped, as are booleans, nulls
    // and nested values. The next save then writes the file without them.
    if (const auto* number = value.If<int64_t>(); number && std::in_range<int>(*number)) {
      values[key] = static_cast<int>(*number);
    }
    if (const auto* number = value.If<float>()) values[key] = *number;
    if (const auto* string = value.If<std::string>()) values[key] = *string;
  }
  return values;
}

// A missing file and a damaged one both give nullopt, but only the damaged one is set aside.
std::optional<Values> ReadOrSetAside(const fs::path& path) {
  try {
    if (const auto text = Files::Read(path)) return Decode(*text);
  } catch (const std::runtime_error& error) {
    Log::Warning("The preferences in {} are damaged: {}", path.string(), error.what());
    Files::SetAside(path);
  }
  return std::nullopt;
}

fs::path LastGoodCopy(const fs::path& path) { return path.string() + ".bak"; }

struct FileStore {
  fs::path path;
  Values values;
  bool changed = false;
  // Counts from the first unsaved change. Later changes don't restart it, so steady changes can't
  // put a save off.
  float secondsUnsaved = 0;
};

// Belongs to the open PreferencesFile, which outlives the engine and its statics.
std::unique_ptr<FileStore> file;
AppStatic<Values> withoutFile;

Values& Current() { return file ? file->values : *withoutFile; }

void MarkChanged() {
  if (file) file->changed = true;
}

// What could not be written is tried again with the next save.
void NoteOutcome(const std::optional<std::string>& failure) {
  if (!failure) return;
  Log::Error("Failed to save the preferences: {}", *failure);
  MarkChanged();
}

template <class T>
const T* Find(std::string_view key) {
  const Values& values = Current();
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Setting an equal value marks nothing, so it causes no write. Values of different types are
// unequal: a float 1 replaces an integer 1 and counts as a change.
void Set(std::string_view key, Value value) {
  Values& values = Current();
  if (const auto found = values.find(key); found == values.end()) {
    values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  MarkChanged();
}

}  // namespace

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  if (const float* value = Find<float>(key)) return *value;
  // A whole number stored by SetInt also reads as a float. GetInt does not accept a float in
  // return.
  const int* whole = Find<int>(key);
  return whole ? static_cast<float>(*whole) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) {
  // NaN is unequal to itself, so Set would see a change on every call. A value that is not finite
  // leaves the old one in place.
  if (std::isfinite(value)) Set(key, value);
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Current().contains(key); }

void DeleteKey(std::string_view key) {
  if (Current().erase(std::string(key)) > 0) MarkChanged();
}

void DeleteAll() {
  Current().clear();
  MarkChanged();
}

// One part of the set of saves, so that the preferences never reach the disk at another moment than the files.
void Save() {
  if (file) SaveSet::Request();
}

void Flush() {
  FileQueue::Drain();
  // Take only queues the set; the Drain after it waits for the writing.
  SaveSet::Take();
  FileQueue::Drain();
}

void Update(float realSeconds) {
  if (!file || !file->changed) return;
  file->secondsUnsaved += realSeconds;
  // With frames of 0.25 seconds the third one asks. The request repeats each frame until
  // TakeValues clears the mark.
  if (file->secondsUnsaved >= kSaveDelaySeconds) SaveSet::Request();
}

}  // namespace Preferences

// Both copies are taken from the same values at the same moment.
SaveSet::Part TakeValues() {
  if (!file) return SaveSet::Part::Keep();
  // Cleared at the snapshot, not after the write, so that a change made in between still counts as
  // unsaved.
  file->changed = false;
  file->secondsUnsaved = 0;
  // The lambda owns a copy because it runs on the writer's thread while the main thread may go on
  // changing the values.
  return SaveSet::Part::Of([values = file->values] { return Encode(values); });
}

PreferencesFile::PreferencesFile(const fs::path& path) {
  file = std::make_unique<FileStore>();
  file->path = path;
  if (auto values = ReadOrSetAside(path)) {
    file->values = std::move(*values);
  } else if (auto copy = ReadOrSetAside(LastGoodCopy(path))) {
    file->values = std::move(*copy);
    // Marked as changed so that the main file is written again from the copy.
    file->changed = true;
  }
  SaveSet::Join(file.get(), path, TakeValues, NoteOutcome);
  // Joins without a report, so a failed set is logged once.
  SaveSet::Join(file.get(), LastGoodCopy(path), TakeValues);
}

PreferencesFile::~PreferencesFile() {
  // Flush needs the store still open and joined, and Leave needs its address as the owner, so the
  // reset comes last.
  Preferences::Flush();
  SaveSet::Leave(file.get());
  file.reset();
}

}  // namespace Tillory
