/*
 * Serves the ad and analytics code with device facts, dates, consent and text helpers. The install
 * date is a stored text: InstallDateTimeStr writes it on first use, and TimeSpanFromInstall parses
 * it back, trying the fixed format before the device's own. ShowAppOpenAfterwards likewise keeps
 * its state in Preferences. The two log functions and the toast depend on switches in AdsSetting,
 * which is read at each call.
 */
#include "core/qf_extensions.h"

#include <fmt/chrono.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <ctime>
#include <optional>

#include "core/extensions.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "monetization/ads_setting.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace Tillory::QuornfieldMonetization {
namespace {

using std::chrono::sys_seconds;

constexpr char kInstallDateKey[] = "InstallDate";
// Must stay the same as the format in Invariant, because TimeSpanFromInstall accepts a text only
// if writing the parsed time gives that text again.
constexpr char kInvariantFormat[] = "%m/%d/%Y %H:%M:%S";

// Whole seconds, the finest step that the stored text can hold.
sys_seconds Now() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()); }

std::string Invariant(sys_seconds time) {
  // Straight from the count: a stored year far from ours does not fit the system clock.
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

std::optional<sys_seconds> Parse(const std::string& text, const char* format, locale_t locale) {
  std::tm fields{};
  const char* end = strptime_l(text.c_str(), format, &fields, locale);
  // strptime_l returns null on a mismatch, and otherwise the first character it did not read.
  // Requiring the end of the text there turns down a date with anything left over.
  if (!end || *end != '\0') return std::nullopt;
  // timegm takes the fields as UTC, which suits the text that CurrentDateTimeString writes; mktime
  // would shift it by the device's time zone.
  return sys_seconds(std::chrono::seconds(timegm(&fields)));
}

// `localeName` is "C", or empty for the device's own.
std::optional<sys_seconds> ParseIn(const char* localeName, const char* format, const std::string& text) {
  const locale_t locale = newlocale(LC_TIME_MASK, localeName, nullptr);
  // The locale may not exist on the device, and then the text counts as unreadable. A locale that
  // was created has to be freed below, after the parse that uses it.
  if (!locale) return std::nullopt;
  const auto time = Parse(text, format, locale);
  freelocale(locale);
  return time;
}

std::string WithFirstLetter(std::string_view text, int (*change)(int)) {
  std::string changed(text);
  // The character functions are undefined for negative values, and a char may be negative, hence
  // the step through unsigned char. One byte is changed, and an empty text stays empty.
  if (!changed.empty()) changed[0] = static_cast<char>(change(static_cast<unsigned char>(changed[0])));
  return changed;
}

}  // namespace

bool QF_Extensions::InternetAvailable() { return Service<Device>().InternetReachable(); }

float QF_Extensions::RamSize() {
  constexpr float kMegabytesInATenth = 102.4f;
  // 102.4 MB is a tenth of a gigabyte, so the rounding up happens in tenths: 3700 MB is 36.13 of
  // them, becomes 37 and gives 3.7.
  return std::ceil(static_cast<float>(Service<Device>().SystemMemoryMegabytes()) / kMegabytesInATenth) / 10;
}

bool QF_Extensions::ShowAppOpenAfterwards() {
  constexpr char kKey[] = "ShowAppOpenAfterwards";
  // The key's presence is the answer and its value is not looked at. The first call writes it and
  // returns false, so calling this merely to look uses up that one false.
  if (Preferences::HasKey(kKey)) return true;
  Preferences::SetInt(kKey, 1);
  return false;
}

std::string QF_Extensions::InstallDateTimeStr() {
  // The date is the moment of the first call and stays fixed afterwards, since it is written only
  // while the key is missing.
  if (!Preferences::HasKey(kInstallDateKey)) Preferences::SetString(kInstallDateKey, CurrentDateTimeString());
  return Preferences::GetString(kInstallDateKey);
}

// In one fixed format: a date written in one language's format and read back in another's (day and month swapped)
// would give a wrong time since installation.
std::string QF_Extensions::CurrentDateTimeString() { return Invariant(Now()); }

std::chrono::seconds QF_Extensions::TimeSpanFromInstall() {
  const std::string text = InstallDateTimeStr();
  std::optional<sys_seconds> installed = ParseIn("C", kInvariantFormat, text);
  // A year of two digits would pass for the first century: only the exact text of our own format counts as ours.
  if (installed && Invariant(*installed) != text) installed.reset();
  // Older versions wrote the date in the device's own format.
  if (!installed) installed = ParseIn("", "%x %X", text);
  // A text that neither format can read counts as installed just now, so the span is about zero.
  return Now() - installed.value_or(Now());
}

void QF_Extensions::ShowAndroidToast(std::string_view message, bool /*logOnDebug*/) {
  Extensions::ShowAndroidToast(message);
}

std::string QF_Extensions::FirstLetterSmall(std::string_view text) { return WithFirstLetter(text, std::tolower); }

std::string QF_Extensions::FirstLetterCapital(std::string_view text) { return WithFirstLetter(text, std::toupper); }

std::string QF_Extensions::GetAdmobTestID(AdType type) {
  switch (type) {
    case AdType::Banner:
    // Both kinds share one unit.
    case AdType::Mrec:
      return "ca-app-pub-3940256099942544/6300978111";
    case AdType::Interstitial:
      return "ca-app-pub-3940256099942544/1033173712";
    case AdType::Rewarded:
      return "ca-app-pub-3940256099942544/5224354917";
    case AdType::AppOpen:
      return "ca-app-pub-3940256099942544/3419835294";
    case AdType::NativeAd:
      return "ca-app-pub-3940256099942544/2247696110";
    default:
      return {};
  }
}

void QF_Extensions::LogDebug(std::string_view line) {
  const Quornfield::AdsSetting& settings = *Quornfield::AdsSetting::Instance();
  if (!settings.debugLogs) return;
  Log::Info("QF_Extension: DebugLog: {}", line);
  // A toast needs both switches, since the return above has already left when `debugLogs` is off.
  if (settings.showDebugOnToast) ShowAndroidToast(line);
}

void QF_Extensions::LogError(std::string_view line) {
  if (Quornfield::AdsSetting::Instance()->debugLogs) Log::Error("{}", line);
}

void QF_Extensions::UpdateAdjustConsentOptions(std::string isEurArea, char isAdsPersonalized, char isAdUserData) {
  // Anything but '1', a zero character included, is reported as not given.
  const auto given = [](char choice) { return choice == '1' ? "1" : "0"; };
  Service<AdjustService>().ShareConsent("google_dma", {{"eea", std::move(isEurArea)},
                                                       {"ad_personalization", given(isAdsPersonalized)},
                                                       {"ad_user_data", given(isAdUserData)}});
}

std::string QF_Extensions::DictionaryToString(const EventParameters& parameters) {
  std::string text;
  // Each pair leaves ", " behind it, and the loop below trims the end, along with any commas or
  // spaces that close the last value. No parameters at all give "{}".
  for (const auto& [name, value] : parameters) text += fmt::format("{} : {}, ", name, ToText(value));
  while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
  return "{" + text + "}";
}

}  // namespace Tillory::QuornfieldMonetization
