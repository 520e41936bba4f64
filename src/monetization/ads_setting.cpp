/*
 * Names the fields of the ad settings and of their level-token entries for TILLORY_RECORD, and
 * hands out the one settings object. Callers share it through Instance, so an override of the
 * networks is seen by whoever reads the settings later.
 */
#include "monetization/ads_setting.h"

#include "platform/settings.h"

namespace Tillory {

TILLORY_RECORD(AdjustLevelTokenData, levelNumber, token)

}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::AdsManagement {
// Each name here must match a member in the header, so a rename has to be made in both places.
TILLORY_RECORD(AdsSetting, buildType, bannerIds, mrecIds, interstitialIds, rewardedIds, appOpenIds, maxSDKKey,
               maxBanner, maxInterstitial, maxRewarded, maxAppOpen, maxMrecId, maxTestGoogleAdvIds, admobBannerSize,
               admobBannerPos, admobMrecPos, applovinBannerPos, applovinMrecPos, useCustomApplovinMrecPos,
               screenRectPointX, screenRectPointY, debugLogs, showDebugOnToast, interstitialGap, showMediationOn2Gb,
               autoplayInterstitial, showAppOpenOnLoad, showBannerOnLoad, testAds, blockInterstitials, blockBanner,
               bannerAdSdkType, useAdmobCollapsableBanner, mrecAdSdkType, interstitialAdPriority, rewardedAdPriority,
               appOpenSdkType, showConsentMsg, tagForUnderAgeOfConsent, debugGeography, apiUrl, lookupTimeoutSeconds,
               consentTestDeviceId, eventsSdkType, showLogsOnEditor, showLogsOnDevice, showLogsOnAndroidToast,
               adjustLevelTokenDatas, adLoadingIcon)

AdsSetting* AdsSetting::Instance() { return &Settings::Get<AdsSetting>(); }

// The assignments run from right to left, so all five choices end up equal whatever they held
// before. Passing Applovin gives the header's defaults.
void AdsSetting::OverrideAllPrioritiesTo(AdSdkType prioritySdk) {
  bannerAdSdkType = mrecAdSdkType = interstitialAdPriority = rewardedAdPriority = appOpenSdkType = prioritySdk;
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
