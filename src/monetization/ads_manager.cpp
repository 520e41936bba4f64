// Start-up and the timers.
#include "monetization/ads_manager.h"

#include "core/prefs.h"
#include "core/qf_extensions.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "monetization/ab_test_data.h"
#include "monetization/ad_network_admob.h"
#include "monetization/ad_network_app_lovin.h"
#include "monetization/ads_setting.h"
#include "monetization/events_tracker.h"
#include "monetization/firebase_manager.h"
#include "platform/device.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

constexpr int kFirstLevelWithAds = 3;
constexpr float kFirstBannerSeconds = 10;
constexpr float kBannerCheckSeconds = 30;
constexpr float kInternetRetrySeconds = 2;
constexpr float kWaitBeforeAdmob = 0.5f;
constexpr float kWaitBeforeMediation = 1;
constexpr float kSmallMemoryGb = 2;
constexpr float kLeastMemoryGb = 1;

// Above 2 GB mediation runs, from 1 to 2 GB the setting decides, and below 1 GB it stays off. A
// device reporting 1.5 GB therefore needs showMediationOn2Gb.
bool MemoryAllowsMediation() {
  const float gigabytes = QF_Extensions::RamSize();
  return gigabytes > kSmallMemoryGb || (gigabytes >= kLeastMemoryGb && AdsSetting::Instance()->showMediationOn2Gb);
}

}  // namespace

void AdsManager::OnAwake() {
  Owner()->KeepAcrossReloads();
  const AdsSetting& settings = *AdsSetting::Instance();
  EventsTracker::Instance()->SetSettings(settings.eventsSdkType, settings.showLogsOnEditor, settings.showLogsOnDevice,
                                         settings.showLogsOnAndroidToast);
  // The gap starts full, so PlayInterstitialAd refuses until it has run out once.
  ResetAdTimer();
  CanCheckAdButtonAdAvailability = true;
  canShowNextAppOpen = QF_Extensions::ShowAppOpenAfterwards();
  ShowingAppOpen = false;
  _showAppOpenOnLoad = settings.showAppOpenOnLoad;
  BlockInterstitials = settings.blockInterstitials;
  BannerIsVisible = false;
  MrecIsVisible = false;
  BlockBanner = settings.blockBanner;
}

void AdsManager::Start() {
  Invoke(kFirstBannerSeconds, [this] { CheckShowBannerOnLoad(); });
  StartRoutine(InitializeSdks());
}

Routine AdsManager::InitializeSdks() {
  // Kept to be put back at the end, since the loop below lasts as long as there is no connection
  // and holds the screen awake meanwhile.
  const bool keptAwake = Service<Device>().KeepsScreenAwake();
  Service<Device>().SetKeepScreenAwake(true);
  // No network is initialized before this loop ends; it tries again every 2 seconds.
  while (!QF_Extensions::InternetAvailable()) {
    QF_Extensions::LogDebug("No Internet Re-Running Initialization");
    co_await RealSeconds(kInternetRetrySeconds);
  }
  FirebaseManager::InitFirebase();
  co_await RealSeconds(kWaitBeforeAdmob);
  admob->ShowConsentAndInitialize();
  co_await RealSeconds(kWaitBeforeMediation);

  if (MemoryAllowsMediation()) {
    applovin->Initialize();
  } else {
    QF_Extensions::LogDebug("Not Enough Memory to Initialize Applovin, switching all priorities to Admob");
    // AppLovin is left uninitialized on this branch, so the settings must stop naming it as the
    // network to use.
    AdsSetting::Instance()->OverrideAllPrioritiesTo(AdSdkType::Admob);
  }
  Service<Device>().SetKeepScreenAwake(keptAwake);
  QF_Extensions::LogDebug("All SDKs Initialized");
}

void AdsManager::IntroduceAds() {
  // The second test keeps the preference from being written again on later calls.
  if (Prefs::UserLevel() >= kFirstLevelWithAds && !Prefs::IntroduceAds()) Prefs::SetIntroduceAds(true);
}

// Any type other than Admob gets AppLovin.
AdNetworkBase& AdsManager::Network(AdSdkType type) const {
  if (type == AdSdkType::Admob) return *admob;
  return *applovin;
}

void AdsManager::BlockNetwork(AdSdkType network) {
  if (network == AdSdkType::Applovin) {
    applovin->isInitialized = false;
  } else {
    BlockInterstitials = true;
  }
}

void AdsManager::Update() {
  // Once the gap is over the timer rests until ResetAdTimer starts it again.
  if (!adsGapOver) RunGap();
  RunBannerCheck();
}

int AdsManager::AdsGapTime() { return AdsSetting::Instance()->interstitialGap; }

// Closes the gap to PlayInterstitialAd and starts it from its full length, whatever was left of
// the old one.
void AdsManager::ResetAdTimer() {
  adsGapOver = false;
  adGapTimer = static_cast<float>(AdsGapTime());
}

void AdsManager::RunGap() {
  adGapTimer -= Time::Delta();
  // Mends a gap that never ends when one long frame carries the timer past -1: any value at 0 or below ends it.
  if (adGapTimer > 0) return;
  adsGapOver = true;
  // Without autoplay the gap simply stays over, and the next ad waits for a caller to ask.
  if (!AdsSetting::Instance()->autoplayInterstitial) return;
  if (!BlockInterstitials && InterstitialAdAvailableIfNotDoRequest()) {
    AutoplayInterstitial();
  } else {
    // Blocked or with nothing loaded, it waits another whole gap instead of asking the networks
    // every frame. The availability test above has already requested a load if interstitials are
    // not blocked.
    ResetAdTimer();
  }
}

void AdsManager::AutoplayInterstitial() {
  beforeAutoInterstitialPlay.Raise();
  // Read after the event, so a listener can still call the ad off or change the delay.
  if (!playInterstitialAdAfterThisTime) return;
  Invoke(invokeGapBeforeAutoInterstitialPlay, [this] { PlayInterstitialAd(AdCallLocation::Auto); });
}

void AdsManager::RunBannerCheck() {
  timerForCheck += Time::Delta();
  if (timerForCheck <= kBannerCheckSeconds) return;
  // Reset before the tests below, so a refused check also waits another 30 seconds instead of
  // running again on the next frame.
  timerForCheck = 0;
  if (!Prefs::IntroduceAds() || ABTestData::BlockInterstitialValue()) return;
  InterstitialAdAvailableIfNotDoRequest();  // Asked only to start the loads.
  ShowBanner(AdCallLocation::Banner);
}

// Uses find because indexing would add an entry for an unknown kind, and a const method cannot do
// that. A kind in the starting map that was not yet asked for gives the default location.
std::optional<AdCallLocation> AdsManager::GetLastCallLocation(AdType kind) const {
  const auto found = lastCallLocations.find(kind);
  if (found == lastCallLocations.end()) return std::nullopt;
  return found->second;
}

// Counts requests, not ads shown: callers come here before they reach a network, so both counters
// rise even when no ad is ready. adCount runs over the kinds that pass through here,
// requestsPerType separately for each.
void AdsManager::ExpectImpression(AdType kind, AdCallLocation location) {
  // The dashboards know the energy by this spelling.
  const EventParameters parameters{{"level", Prefs::UserLevel()},
                                   {"currencyBalanceCash", Prefs::UserCash_int()},
                                   {"currencyBalanceEnerty", Prefs::UserEnergy()},
                                   {"playtime", EventsTracker::Instance()->totalPlayTime},
                                   {"location", LoweredName(location)},
                                   {"adCount", ++adCount},
                                   {"adTypeCount", ++requestsPerType[kind]},
                                   {"type", LoweredName(kind)}};
  if (SendStraightToByteBrew("adImpressionExpected", parameters)) {
    Log::Info("adImpressionExpected: {}", QF_Extensions::DictionaryToString(parameters));
  }
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
