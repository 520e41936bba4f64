// What steers the ad layer and analytics: the "ads" section of the settings.
#pragma once

#include <string>
#include <vector>

#include "monetization/ad_type.h"
#include "monetization/event_types.h"
#include "monetization/namespaces.h"
#include "platform/ad_layout.h"

namespace Tillory {

TILLORY_ENUM(BuildType, Test, Production)
TILLORY_ENUM(BannerWidth, Full, Half)

struct AdjustLevelTokenData {
  int levelNumber = 0;
  std::string token;
};

}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::AdsManagement {

struct AdsSetting {
  static constexpr char kSection[] = "ads";

  // Read from the settings on first use; never null. Changes last until the game closes.
  static AdsSetting* Instance();

  void OverrideAllPrioritiesTo(AdSdkType prioritySdk);

  // Production switches the log off and hides the developer tools.
  BuildType buildType = BuildType::Test;

  // AdMob unit ids, tried in order.
  std::vector<std::string> bannerIds;
  std::vector<std::string> mrecIds;
  std::vector<std::string> interstitialIds;
  std::vector<std::string> rewardedIds;
  std::vector<std::string> appOpenIds;

  // AppLovin MAX. The key is a secret: it comes from the settings alone and is never logged.
  std::string maxSDKKey;
  std::string maxBanner;
  std::string maxInterstitial;
  std::string maxRewarded;
  std::string maxAppOpen;
  std::string maxMrecId;
  std::vector<std::string> maxTestGoogleAdvIds;

  // Sizes and places.
  BannerWidth admobBannerSize = BannerWidth::Full;
  AdPosition admobBannerPos = AdPosition::Bottom;
  AdPosition admobMrecPos = AdPosition::BottomLeft;
  MaxAdPosition applovinBannerPos = MaxAdPosition::BottomCenter;
  MaxAdPosition applovinMrecPos = MaxAdPosition::BottomCenter;
  bool useCustomApplovinMrecPos = false;
  float screenRectPointX = 0.5f;
  float screenRectPointY = 1;

  bool debugLogs = false;
  bool showDebugOnToast = false;

  // When ads show.
  int interstitialGap = 0;  // Seconds after any full-screen ad.
  bool showMediationOn2Gb = false;
  bool autoplayInterstitial = false;
  bool showAppOpenOnLoad = false;
  bool showBannerOnLoad = false;
  bool testAds = false;
  bool blockInterstitials = false;
  bool blockBanner = false;

  // Which network serves what. Every full-screen kind follows rewardedAdPriority.
  AdSdkType bannerAdSdkType = AdSdkType::Applovin;
  bool useAdmobCollapsableBanner = false;
  AdSdkType mrecAdSdkType = AdSdkType::Applovin;
  AdSdkType interstitialAdPriority = AdSdkType::Applovin;
  AdSdkType rewardedAdPriority = AdSdkType::Applovin;
  AdSdkType appOpenSdkType = AdSdkType::Applovin;

  // Consent. `apiUrl` answers a two-letter country code in plain text.
  bool showConsentMsg = false;
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::string apiUrl;
  float lookupTimeoutSeconds = 5;
  std::string consentTestDeviceId;

  // Analytics.
  SDKType eventsSdkType = SDKType::None;
  bool showLogsOnEditor = false;
  bool showLogsOnDevice = false;
  bool showLogsOnAndroidToast = false;
  std::vector<AdjustLevelTokenData> adjustLevelTokenDatas;

  // The picture that turns on a rewarded-ad button while no ad is ready.
  std::string adLoadingIcon;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdsSetting;

}  // namespace Tillory::Quornfield
