/*
 * Finds the wording of a term in the current language, falls back to English, and fills in the
 * parameters. State holds the language list, both term tables and the pointer to the current
 * language. SetLanguage replaces the translated table, counts the change and then raises the
 * event, while Revision folds that count and the control scheme into one number that callers can
 * compare.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/base/app_static.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/io/folders.h"
#include "engine/io/record.h"

namespace Tillory {

TILLORY_RECORD(Language, name, code, nativeName)

namespace Localization {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kKeyboardSuffix = "@keyboard";

// In the order of their names, so that every machine settles a term defined twice in the same way.
std::set<std::string> TermFiles(const Language& language) {
  const std::string folder = "locales/" + language.code + "/";
  std::set<std::string> files;
  std::error_code noSuchFolder;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, so the language simply has no terms.
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath(folder), noSuchFolder)) {
    if (entry.path().extension() == ".json") files.insert(folder + entry.path().filename().string());
  }
  return files;
}

Terms LoadTerms(const Language& language) {
  Terms terms;
  // merge leaves keys that are already there, so a term found in both a.json and b.json keeps its
  // wording from a.json.
  for (const std::string& file : TermFiles(language)) terms.merge(LoadContent<Terms>(file));
  return terms;
}

// The members are initialized in this order and build on each other: the list, then its first row,
// then that row's terms. The first row therefore has to be English, and an empty list throws.
// Since current points into languages, the list must not change afterwards.
struct State {
  std::vector<Language> languages = LoadContent<std::vector<Language>>("locales/languages.json");
  const Language* current = &languages.at(0);
  Terms english = LoadTerms(*current);
  Terms translated;
  std::set<std::string, std::less<>> reportedMissing;
  Event<> changed;
  int changes = 0;
};
AppStatic<State> state;

bool OnKeyboard() { return Input::Scheme() == ControlScheme::KeyboardMouse; }

// The result points into the given table and is valid until that table is replaced.
const std::string* FindIn(const Terms& terms, std::string_view term) {
  auto found = OnKeyboard() ? terms.find(std::string(term).append(kKeyboardSuffix)) : terms.end();
  if (found == terms.end()) found = terms.find(term);
  return found == terms.end() ? nullptr : &found->second;
}

// One pass, so that braces inside a value stay as they are.
std::string Substitute(std::string_view wording, const TermParameters& parameters) {
  std::string result;
  // "Level {VALUE}" with VALUE set to "3" has its braces at 6 and 12: "Level " and "3" are
  // appended, and nothing remains. A brace that is never closed leaves the rest as it stands.
  for (size_t open = wording.find('{'); open != std::string_view::npos; open = wording.find('{')) {
    const size_t close = wording.find('}', open);
    if (close == std::string_view::npos) break;
    const auto value = parameters.find(wording.substr(open + 1, close - open - 1));
    if (value == parameters.end()) {
      // An unknown parameter stays visible, braces included.
      result.append(wording.substr(0, close + 1));
    } else {
      result.append(wording.substr(0, open)).append(value->second);
    }
    wording.remove_prefix(close + 1);
  }
  return result.append(wording);
}

}  // namespace

std::string Translate(std::string_view term, const TermParameters& parameters) {
  const std::string* wording = FindIn(state->translated, term);
  // English comes after both lookups in the translation, so a translated plain term wins over an
  // English one for the keyboard.
  if (!wording) wording = FindIn(state->english, term);
  if (wording) return Substitute(*wording, parameters);
  if (state->reportedMissing.emplace(term).second) Log::Error("content/locales/en: there is no term \"{}\"", term);
  return std::string(term);
}

// Asks the English table alone, whatever language is current.
bool HasTerm(std::string_view term) { return state->english.contains(term); }

const std::vector<Language>& Languages() { return state->languages; }

const Language* FindLanguage(std::string_view name) {
  const auto found = std::ranges::find(Languages(), name, &Language::name);
  return found == Languages().end() ? nullptr : &*found;
}

const Language& CurrentLanguage() { return *state->current; }

void SetLanguage(std::string_view name) {
  const Language* language = FindLanguage(name);
  if (!language || language == state->current) return;
  // Loading comes first, so an exception here leaves the old language in place. The event comes
  // last, so that listeners already read the new terms and revision.
  state->translated = LoadTerms(*language);
  state->current = language;
  ++state->changes;
  state->changed.Raise();
}

std::string LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt" before the comparison; a locale without a separator is compared
  // whole.
  const auto found = std::ranges::find(Languages(), locale.substr(0, locale.find_first_of("_-.@")), &Language::code);
  return found == Languages().end() ? std::string() : found->name;
}

std::string DeviceLanguage() {
  // The POSIX order of precedence. An empty variable counts as unset, and the first one that is
  // set decides, even if no listed language matches it.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return {};
}

Event<>& OnLanguageChanged() { return state->changed; }

// Doubling leaves the lowest bit for the scheme: after three changes it is 7 with the keyboard and
// 6 otherwise.
int Revision() { return state->changes * 2 + (OnKeyboard() ? 1 : 0); }

}  // namespace Localization
}  // namespace Tillory
