/*
 * Drives AppLovin MAX through one service whose events name the ad format they concern. Initialize
 * copies the unit ids and starts the SDK; when the SDK reports ready, the event handlers are
 * added, the views are created and the first full-screen ads are loaded. Initialize therefore has
 * to run before any load, which would otherwise go out with empty ids. Closes, rewards and
 * failures are passed on to AdsManager, the rewarded ad's reward and close after a delay and
 * matched by request number. Payments become the report of the base class.
 */
#include "monetization/ad_network_app_lovin.h"

#include "core/qf_extensions.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

MaxService& Max() { return Service<MaxService>(); }

// The match is exact, case included: INTER gives Interstitial, inter gives nothing. With an empty
// result FinishReport still tells Adjust, then logs an error and neither counts the impression nor
// reports it further.
std::optional<AdType> KindOfFormat(std::string_view name) {
  static constexpr std::pair<std::string_view, AdType> kKinds[] = {{"BANNER", AdType::Banner},
                                                                   {"MREC", AdType::Mrec},
                                                                   {"INTER", AdType::Interstitial},
                                                                   {"REWARDED", AdType::Rewarded},
                                                                   {"APPOPEN", AdType::AppOpen},
                                                                   {"native_ad", AdType::NativeAd},
                                                                   {"collapsable_banner", AdType::CollapsableBanner},
                                                                   {"LEADER", AdType::TabBanner}};
  for (const auto& [format, kind] : kKinds) {
    if (format == name) return kind;
  }
  return std::nullopt;
}

}  // namespace

// Any format but AppOpen and Rewarded is loaded with the interstitial's id, so callers must pass a
// full-screen format.
void AdNetworkAppLovin::Load(AdFormat format) const {
  if (format == AdFormat::AppOpen) {
    QF_Extensions::LogDebug("Applovin: Loading App open");
    Max().Load(format, _appOpenID);
  } else {
    Max().Load(format, format == AdFormat::Rewarded ? _rewardedID : _interstitialID);
  }
}

void AdNetworkAppLovin::Initialize() {
  ResetCountsPerType();
  const AdsSetting& settings = *AdsSetting::Instance();
  // The test devices are handed over before the SDK is started below.
  if (settings.testAds && !settings.maxTestGoogleAdvIds.empty()) Max().SetTestDevices(settings.maxTestGoogleAdvIds);
  _bannerID = settings.maxBanner;
  _mrecID = settings.maxMrecId;
  _interstitialID = settings.maxInterstitial;
  _rewardedID = settings.maxRewarded;
  _appOpenID = settings.maxAppOpen;
  // Added before the SDK starts, so that even an immediate answer is heard.
  Listen(Max().initialized, &AdNetworkAppLovin::OnSdkInitialized);
  Max().Initialize(settings.maxSDKKey);
  QF_Extensions::LogDebug("Applovin: Initializing");
}

void AdNetworkAppLovin::OnSdkInitialized() {
  // Set before anything is created or loaded, because ShowBanner, which OnLoaded may call, does
  // nothing while this is false.
  isInitialized = true;
  QF_Extensions::LogDebug("Applovin: Initialized");
  // All handlers are in place before the first view or load, so no result can arrive unheard.
  Max().loaded.Add(this, &AdNetworkAppLovin::OnLoaded);
  Max().hidden.Add(this, &AdNetworkAppLovin::OnHidden);
  // Mends a caller left waiting for its answer, or the app-open flag left set, when an ad fails to present.
  Max().failedToShow.Add(this, &AdNetworkAppLovin::OnFailedToShow);
  Max().rewardEarned.Add(this, &AdNetworkAppLovin::OnRewardEarned);
  Max().paid.Add(this, &AdNetworkAppLovin::OnPaid);

  CreateViews();
  Load(AdFormat::Rewarded);
  Load(AdFormat::Interstitial);
  // With any other test value, no app-open ad is loaded in advance; the first load waits for a
  // call to ShowAppOpen.
  if (ABTestData::InterstitialAppOpenValue() == 0) Load(AdFormat::AppOpen);
  // Raised last, so listeners find the views created and the first loads under way.
  AdsManager::OnApplovinInitSuccess->Raise();
}

bool AdNetworkAppLovin::Has(AdFormat format, bool doRequest) const {
  if (!isInitialized) return false;
  if (Max().IsReady(format)) return true;
  if (doRequest) Load(format);
  return false;
}

void AdNetworkAppLovin::ShowInterstitial() { Max().Show(AdFormat::Interstitial); }

void AdNetworkAppLovin::ShowRewardedAd() {
  if (!HasRewarded(true)) QF_Extensions::LogError("Rewarded Ad is not available");
  // Notes which request this ad answers, before it can send any event. If it was shown for request
  // 3 and the manager has reached 4 when a delayed answer is due, 3 does not equal 4 and the
  // answer is dropped.
  rewardRequest = AdsManager::Instance()->RewardedRequests();
  Max().Show(AdFormat::Rewarded);
}

void AdNetworkAppLovin::ShowAppOpen() {
  QF_Extensions::LogDebug("Applovin: Show App open Called");
  if (AdsManager::ShowingAppOpen) return;
  if (!isInitialized) return QF_Extensions::LogDebug("Applovin : Not Initialized");

  if (Max().IsReady(AdFormat::AppOpen)) {
    QF_Extensions::LogDebug("Applovin: Showing App open");
    AdsManager::Instance()->HideAllBanners(true, true);
    return Max().Show(AdFormat::AppOpen);
  }
  QF_Extensions::LogDebug("Applovin: App open not ready");
  Load(AdFormat::AppOpen);
  // Hands over to AdMob only if AppLovin is the preferred network. AdMob's adapter tests for the
  // opposite setting, so the call goes one step at most.
  if (AdsSetting::Instance()->appOpenSdkType == AdSdkType::Applovin) {
    AdsManager::Instance()->Network(AdSdkType::Admob).ShowAppOpen();
  }
}

void AdNetworkAppLovin::OnLoaded(AdFormat format) {
  AdsManager& manager = *AdsManager::Instance();
  if (format == AdFormat::AppOpen) manager.CheckFirstTimeAppOpen();
  if (format != AdFormat::Banner) return;
  if (AdsSetting::Instance()->bannerAdSdkType == AdSdkType::Applovin) manager.CheckShowBannerOnLoad();
  // Brings the view in line with the shared flag. If this adapter already shows its banner,
  // ShowBanner returns without touching the view.
  if (AdsManager::BannerIsVisible) ShowBanner();
}

void AdNetworkAppLovin::OnRewardEarned() {
  // The number is copied now, because a new ShowRewardedAd may change the member before the half
  // second is over.
  HandOff(kShortHandOff, [request = rewardRequest] {
    if (request == AdsManager::Instance()->RewardedRequests()) AdsManager::Instance()->OnRewardedAdDismissed(true);
  });
}

// Interstitials and app-open ads are answered at once. A rewarded ad waits: with the reward earned
// at 0 s and the ad hidden at 0.2 s, the reward is passed on at 0.5 s and the close at 1.7 s, so
// the manager knows of the reward before it hears of the close.
void AdNetworkAppLovin::OnHidden(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    AdsManager::Instance()->AdClosed(format);
    return Load(format);
  }
  if (format != AdFormat::Rewarded) {
    Load(format);
    return AdsManager::Instance()->AdClosed(format);
  }
  HandOff(kLongHandOff, [self = Ref(this), request = rewardRequest] {
    // The next ad is loaded whether or not the request still matches, as only the answer to the
    // manager can be out of date. The adapter itself may be gone after the wait, hence the test.
    if (self) self->Load(AdFormat::Rewarded);
    if (request == AdsManager::Instance()->RewardedRequests()) AdsManager::Instance()->AdClosed(AdFormat::Rewarded);
  });
}

// No delay is needed here, as an ad that was not presented has no reward to wait for.
void AdNetworkAppLovin::OnFailedToShow(AdFormat format) {
  Load(format);
  AdsManager::Instance()->AdFailedToShow(format);
}

void AdNetworkAppLovin::OnPaid(const MaxImpression& paid) {
  // The unit for Adjust joins format and id, so INTER with unit u1 becomes INTER_u1.
  // `byteBrewFirst` keeps its default of false.
  ReportRevenue({.kind = KindOfFormat(paid.format),
                 .unitId = paid.unitId,
                 .formatName = paid.format,
                 .platform = "AppLovin",
                 .firebaseSource = paid.network,
                 .metricsSource = paid.network,
                 .mediaSource = "Applovin Max",
                 .adjust = {.source = "applovin_max_sdk",
                            .revenue = paid.revenueUsd,
                            .currency = "USD",
                            .network = paid.network,
                            .unit = paid.format + "_" + paid.unitId}});
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
