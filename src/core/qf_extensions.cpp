#include "core/qf_extensions.h"

#include <fmt/chrono.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <ctime>
#include <optional>

#include "core/extensions.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "platform/device.h"

namespace Tillory::Quornfield::QF_Extensions {
namespace {

using std::chrono::sys_seconds;

constexpr char kInstallDateKey[] = "InstallDate";
constexpr char kInvariantFormat[] = "%m/%d/%Y %H:%M:%S";

sys_seconds Now() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()); }

std::string Invariant(sys_seconds time) {
  // Straight from the count: a stored year far from ours does not fit the system clock.
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

std::optional<sys_seconds> Parse(const std::string& text, const char* format, locale_t locale) {
  std::tm fields{};
  const char* end = strptime_l(text.c_str(), format, &fields, locale);
  if (!end || *end != '\0') return std::nullopt;
  return sys_seconds(std::chrono::seconds(timegm(&fields)));
}

// `localeName` is "C", or empty for the device's own.
std::optional<sys_seconds> ParseIn(const char* localeName, const char* format, const std::string& text) {
  const locale_t locale = newlocale(LC_TIME_MASK, localeName, nullptr);
  if (!locale) return std::nullopt;
  const auto time = Parse(text, format, locale);
  freelocale(locale);
  return time;
}

std::string WithFirstLetter(std::string_view text, int (*change)(int)) {
  std::string changed(text);
  if (!changed.empty()) changed[0] = static_cast<char>(change(static_cast<unsigned char>(changed[0])));
  return changed;
}

}  // namespace

bool InternetAvailable() { return Service<Device>().InternetReachable(); }

float RamSize() {
  constexpr float kMegabytesInATenth = 102.4f;
  return std::ceil(static_cast<float>(Service<Device>().SystemMemoryMegabytes()) / kMegabytesInATenth) / 10;
}

bool ShowAppOpenAfterwards() {
  constexpr char kKey[] = "ShowAppOpenAfterwards";
  if (Preferences::HasKey(kKey)) return true;
  Preferences::SetInt(kKey, 1);
  return false;
}

std::string InstallDateTimeStr() {
  if (!Preferences::HasKey(kInstallDateKey)) Preferences::SetString(kInstallDateKey, CurrentDateTimeString());
  return Preferences::GetString(kInstallDateKey);
}

std::string CurrentDateTimeString() { return Invariant(Now()); }

std::chrono::seconds TimeSpanFromInstall() {
  const std::string text = InstallDateTimeStr();
  std::optional<sys_seconds> installed = ParseIn("C", kInvariantFormat, text);
  // A year of two digits would pass for the first century: only the exact text of our own format counts as ours.
  if (installed && Invariant(*installed) != text) installed.reset();
  // Older versions wrote the date in the device's own format.
  if (!installed) installed = ParseIn("", "%x %X", text);
  return Now() - installed.value_or(Now());
}

void ShowAndroidToast(std::string_view message, bool /*logOnDebug*/) { Extensions::ShowAndroidToast(message); }

std::string FirstLetterSmall(std::string_view text) { return WithFirstLetter(text, std::tolower); }

std::string FirstLetterCapital(std::string_view text) { return WithFirstLetter(text, std::toupper); }

}  // namespace Tillory::Quornfield::QF_Extensions
