/*
 * Gates the ad layer's log lines, supplies sample ad units and passes consent choices on to
 * Adjust. The log helpers read AdsSetting on each call, so a changed switch takes effect with the
 * next line.
 */
#include "monetization/ad_helpers.h"

#include "engine/base/log.h"
#include "monetization/ads_setting.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/service.h"

namespace Tillory::Quornfield {

void LogAdDebug(std::string_view line) {
  const AdsSetting& settings = *AdsSetting::Instance();
  if (!settings.debugLogs) return;
  Log::Info("QF_Extension: DebugLog: {}", line);
  // Reached only with debugLogs on; the toast switch alone shows nothing.
  if (settings.showDebugOnToast) Service<Device>().ShowToast(line);
}

void LogAdError(std::string_view line) {
  if (AdsSetting::Instance()->debugLogs) Log::Error("{}", line);
}

std::string GetAdmobTestID(AdType type) {
  switch (type) {
    // Banners and MRECs share one sample unit.
    case AdType::Banner:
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

void UpdateAdjustConsentOptions(std::string isEurArea, char isAdsPersonalized, char isAdUserData) {
  // Any other character, such as '0' or '-', is sent as "0", so an unknown choice counts as a
  // refusal.
  const auto given = [](char choice) { return choice == '1' ? "1" : "0"; };
  Service<AdjustService>().ShareConsent("google_dma", {{"eea", std::move(isEurArea)},
                                                       {"ad_personalization", given(isAdsPersonalized)},
                                                       {"ad_user_data", given(isAdUserData)}});
}

}  // namespace Tillory::Quornfield
