/*
 * Loads the shipped settings, lays an optional file over them and hands out sections by name. Each
 * registered section has a check, which runs after the shipped file and again after the overlay,
 * so bad values surface at load.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "engine/io/files.h"

namespace Tillory::Settings {
namespace {

constexpr char kShippedFile[] = "settings.json";

AppStatic<std::optional<Json>> loaded;

// Filled before main, by every section that the program uses.
std::map<std::string_view, void (*)()>& Checks() {
  // Built on first call, so it exists however early a section registers.
  static std::map<std::string_view, void (*)()> checks;
  return checks;
}

void CheckSections() {
  for (const auto& [name, check] : Checks()) check();
}

void Overlay(const std::filesystem::path& path) {
  const std::optional<std::string> text = Files::Read(path);
  if (!text) throw FileError(fmt::format("There is no settings file {}", path.string()));
  try {
    const Json overlay = Json::Parse(*text);
    for (const auto& [name, section] : JsonCursor{overlay}.Members()) {
      // A name passes if the program registered it or the shipped file has it, so a misspelt
      // section is an error.
      if (!Checks().contains(name) && !(*loaded)->Find(name)) throw FormatError(name + ": unknown section");
    }
    (*loaded)->Overlay(overlay);
    CheckSections();
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace

void Load(const std::filesystem::path& overlay) {
  loaded = LoadContentJson(kShippedFile);
  try {
    CheckSections();
  } catch (const FormatError& error) {
    FailContent(kShippedFile, error.what());
  }
  if (!overlay.empty()) Overlay(overlay);
}

const Json& Internal::Section(std::string_view name) {
  static const Json kEmpty{Json::Members()};
  // Reading before any Load takes the shipped file without an overlay.
  if (!*loaded) Load();
  const Json* section = (*loaded)->Find(name);
  return section ? *section : kEmpty;
}

// The map keeps only a view, so the name must last as long as the program. A name already known
// keeps its first check and gives false.
bool Internal::RegisterSection(std::string_view name, void (*check)()) { return Checks().emplace(name, check).second; }

}  // namespace Tillory::Settings
