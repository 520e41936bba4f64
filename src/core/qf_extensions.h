// Small functions of the ad and analytics layer: the device, the install date, test ad units, consent, the case of
// names, and the ad layer's own log.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/extensions.h"
#include "engine/base/enums.h"
#include "monetization/ad_type.h"

namespace Tillory::QuornfieldMonetization {

class QF_Extensions {
 public:
  static bool InternetAvailable();
  // In gigabytes, rounded up to one decimal.
  static float RamSize();

  // False the very first time after installation, true ever after.
  static bool ShowAppOpenAfterwards();
  static std::string InstallDateTimeStr();
  // UTC, as "MM/dd/yyyy HH:mm:ss" whatever the device's language.
  static std::string CurrentDateTimeString();
  static std::chrono::seconds TimeSpanFromInstall();

  static constexpr std::string_view CurrentPlatformStoreName() { return "Google Play Store"; }
  static constexpr bool AndroidPlatform() { return true; }
  static constexpr bool IOSPlatform() { return false; }
  static constexpr bool RunningInEditor() { return false; }
  static constexpr bool NotEditor() { return !RunningInEditor(); }

  // AdMob's public sample unit for the kind; empty when it has none.
  static std::string GetAdmobTestID(AdType type);

  // Both are silent unless the ad settings switch `debugLogs` on.
  static void LogDebug(std::string_view line);
  static void LogError(std::string_view line);
  static void ShowAndroidToast(std::string_view message, bool logOnDebug = false);

  // Tells Adjust what the player agreed to share. A choice counts as given when it is the character '1'.
  static void UpdateAdjustConsentOptions(std::string isEurArea, char isAdsPersonalized, char isAdUserData);

  static std::string FirstLetterSmall(std::string_view text);
  static std::string FirstLetterCapital(std::string_view text);
  // "{a : 1, b : 2}"
  static std::string DictionaryToString(const EventParameters& parameters);

  // The position among the members in rising order; -1 for a value that is none of them.
  template <class E>
  static int EnumIndex(E value) {
    if (EnumName(value).empty()) return -1;
    int index = 0;
    for (const auto& entry : EnumEntries<E>()) index += entry.value < value ? 1 : 0;
    return index;
  }
};

}  // namespace Tillory::QuornfieldMonetization
