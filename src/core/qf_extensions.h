// Small functions of the ad and analytics layer: the device, the install date, and the case of names.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/enums.h"

namespace Tillory::Quornfield::QF_Extensions {

bool InternetAvailable();
// In gigabytes, rounded up to one decimal.
float RamSize();

// False the very first time after installation, true ever after.
bool ShowAppOpenAfterwards();
std::string InstallDateTimeStr();
// UTC, as "MM/dd/yyyy HH:mm:ss" whatever the device's language.
std::string CurrentDateTimeString();
std::chrono::seconds TimeSpanFromInstall();

constexpr std::string_view CurrentPlatformStoreName() { return "Google Play Store"; }
constexpr bool AndroidPlatform() { return true; }
constexpr bool IOSPlatform() { return false; }
constexpr bool RunningInEditor() { return false; }
constexpr bool NotEditor() { return !RunningInEditor(); }

void ShowAndroidToast(std::string_view message, bool logOnDebug = false);

std::string FirstLetterSmall(std::string_view text);
std::string FirstLetterCapital(std::string_view text);

// The position among the members in rising order; -1 for a value that is none of them.
template <class E>
int EnumIndex(E value) {
  if (EnumName(value).empty()) return -1;
  int index = 0;
  for (const auto& entry : EnumEntries<E>()) index += entry.value < value ? 1 : 0;
  return index;
}

}  // namespace Tillory::Quornfield::QF_Extensions
