// The game's wording in each language. Terms live in content/locales/<code>/*.json as {"Term": "Level {VALUE}"};
// a term that a language lacks is taken from English. "Term@keyboard" replaces "Term" under keyboard and mouse.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace Tillory {

// What stands in for each {NAME} of a term.
using TermParameters = std::map<std::string, std::string, std::less<>>;

// A row of content/locales/languages.json.
struct Language {
  std::string name;  // In English: "French".
  std::string code;
  std::string nativeName;
};

namespace Localization {

// An unknown term logs one error line, the first time, and reads as its own name.
std::string Translate(std::string_view term, const TermParameters& parameters = {});
bool HasTerm(std::string_view term);

const std::vector<Language>& Languages();
// Null for a name that is not listed.
const Language* FindLanguage(std::string_view name);
inline bool HasLanguage(std::string_view name) { return FindLanguage(name) != nullptr; }
const Language& CurrentLanguage();
// A name that is not listed changes nothing.
void SetLanguage(std::string_view name);
// The name of the language that matches a locale such as "pt_BR.UTF-8"; empty when none does.
std::string LanguageOfLocale(std::string_view locale);
// The same for the locale that the device is set to.
std::string DeviceLanguage();

// Texts that show a term follow by themselves; this is for wording that was put together by hand.
Event<>& OnLanguageChanged();
// Changes whenever a term may read differently: with the language and with the control scheme.
int Revision();

}  // namespace Localization
}  // namespace Tillory
