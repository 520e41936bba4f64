// The settings of this build: content/settings.json, overlaid by the file given with --settings.
// Each section is a described record that names itself, declared wherever it is used:
//
//   struct LinkSettings { static constexpr char kSection[] = "links"; std::string storePage; };
//   Settings::Get<LinkSettings>().storePage
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/app_static.h"
#include "engine/io/record.h"

namespace Tillory::Settings {

// Reads both files and checks every section. Throws FormatError or FileError, with one line that names file and key.
void Load(const std::filesystem::path& overlay = {});

namespace Internal {
// An empty object for a section that the files leave out.
const Json& Section(std::string_view name);
bool RegisterSection(std::string_view name, void (*check)());

template <class T>
T Parse() {
  T section{};
  const JsonCursor at{Section(T::kSection), true, nullptr, T::kSection};
  ReadJson(at, section);
  return section;
}

template <class T>
inline const bool kRegistered = RegisterSection(T::kSection, [] { Parse<T>(); });
}  // namespace Internal

// Tests may change what this returns; the change lasts until the engine shuts down.
template <class T>
T& Get() {
  static_cast<void>(Internal::kRegistered<T>);
  static AppStatic<std::optional<T>> section;
  if (!*section) section = Internal::Parse<T>();
  return **section;
}

}  // namespace Tillory::Settings
