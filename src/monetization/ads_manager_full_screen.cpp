// Interstitials and rewarded ads, and the answers that their callers wait for.
#include "core/qf_extensions.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "hub/offers_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/ad_network_base.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/ad_networks.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

constexpr float kButtonCheckPause = 3;
// A rewarded ad that stayed open this long pays even when the network reports no reward.
constexpr float kSurelyWatchedSeconds = 25;
constexpr float kLeastPaidInterstitialSeconds = 2;

// Any kind other than Rewarded is treated as an interstitial. With doRequest the network may also
// start a load.
bool Has(AdNetworkBase& network, AdType kind, bool doRequest) {
  return kind == AdType::Rewarded ? network.HasRewarded(doRequest) : network.HasInterstitial(doRequest);
}

// Takes the callback out first, since it may well ask for another ad.
void Settle(AdsManager::RewardCallback& pending, bool rewarded) {
  if (const AdsManager::RewardCallback callback = std::exchange(pending, nullptr)) callback(rewarded);
}

// App-open ads are on when this same value is 0, so the offer and those ads exclude each other.
bool ResumeOfferIsOn() { return ABTestData::InterstitialAppOpenValue() != 0; }

void PostponeResumeOffer() {
  if (ResumeOfferIsOn()) UIManager::Instance()->ResetRewardedInterstitialPanelTimer();
}

}  // namespace

bool AdsManager::InterstitialsBlocked() { return BlockInterstitials || ABTestData::BlockInterstitialValue(); }

bool AdsManager::Available(AdType kind, bool doRequest) {
  // AppLovin is asked only when AdMob has nothing, so a load there is requested only in that case.
  return Has(Network(AdSdkType::Admob), kind, doRequest) || Has(Network(AdSdkType::Applovin), kind, doRequest);
}

bool AdsManager::ShowFullScreen(AdType kind, AdCallLocation location) {
  lastCallLocations[kind] = location;
  // Coming back from this ad is no reason for an app-open ad.
  canShowNextAppOpen = false;
  ExpectImpression(kind, location);

  const AdSdkType preferred = AdsSetting::Instance()->rewardedAdPriority;
  // The preferred network comes first and the other is the fallback: with Applovin preferred, the
  // order is Applovin, then Admob.
  for (AdSdkType type : {preferred, preferred == AdSdkType::Admob ? AdSdkType::Applovin : AdSdkType::Admob}) {
    AdNetworkBase& network = Network(type);
    // Asking with true lets a network that is passed over now start loading for a later request.
    if (!Has(network, kind, true)) continue;
    kind == AdType::Rewarded ? network.ShowRewardedAd() : network.ShowInterstitial();
    return true;
  }
  return false;
}

void AdsManager::PlayInterstitialAd(AdCallLocation callLocation) {
  if (InterstitialsBlocked()) return QF_Extensions::LogDebug("Interstitial is blocked");
  // Noted before the gap test, so the last location changes even when the gap turns the request
  // down.
  lastCallLocations[AdType::Interstitial] = callLocation;
  if (!adsGapOver) return;
  ShowFullScreen(AdType::Interstitial, callLocation);
  PostponeResumeOffer();
  // The moment of asking, not of showing: InterstitialDismissed measures from here, so any delay
  // before the ad appears counts as time watched.
  if (ABTestData::RewardsForInterstitial()) _interstitialAdStartTime = Time::RealNow();
}

// With no ad to show the callback stays pending, to be replaced by the next request.
void AdsManager::PlayRewardedAd(AdCallLocation callLocation, RewardCallback callback) {
  PauseAdButtonCheck(kButtonCheckPause);
  RewardCompleted = std::move(callback);
  ShowFullScreen(AdType::Rewarded, callLocation);
  _rewardedAdStartTime = Time::RealNow();
  PostponeResumeOffer();
}

void AdsManager::PlayRewardedInterstitialAd(AdCallLocation callLocation, RewardCallback callback) {
  if (InterstitialsBlocked()) return QF_Extensions::LogDebug("Interstitial is blocked");
  lastCallLocations[AdType::Interstitial] = callLocation;
  RewardedInterRewardCompleted = std::move(callback);
  ShowFullScreen(AdType::Interstitial, callLocation);
  _rewardedInterstitialAdStartTime = Time::RealNow();
}

void AdsManager::PauseAdButtonCheck(float pauseTime) {
  CanCheckAdButtonAdAvailability = false;
  // Captures nothing, since the flag is static and the delayed call needs no manager.
  Invoke(pauseTime, [] { CanCheckAdButtonAdAvailability = true; });
}

void AdsManager::AdClosed(AdFormat format) {
  if (format == AdFormat::Interstitial) InterstitialDismissed();
  // Closing alone reports no reward, though a long enough stay still pays. If the reward was
  // settled earlier, the callback is already empty and is not answered twice.
  if (format == AdFormat::Rewarded) OnRewardedAdDismissed(false);
  if (format == AdFormat::AppOpen) AppOpenDismissed();
}

void AdsManager::AdFailedToShow(AdFormat format) {
  // The gap timer is not reset for a failed interstitial or rewarded ad, so a gap that was over
  // stays over and the next request need not wait. A failed app-open ad is treated as dismissed,
  // which brings the banners back.
  if (format == AdFormat::Interstitial) AnswerRewardedInterstitial(false);
  if (format == AdFormat::Rewarded) Settle(RewardCompleted, false);
  if (format == AdFormat::AppOpen) AppOpenDismissed();
}

void AdsManager::OnRewardedAdDismissed(bool isCompleted) {
  // Asked for at 100 seconds and closed at 126, the ad pays even without a reported reward; closed
  // at exactly 125 it does not, as the comparison is strict.
  Settle(RewardCompleted, isCompleted || Time::RealNow() > _rewardedAdStartTime + kSurelyWatchedSeconds);
  ResetAdTimer();
  onRewardedDismiss.Raise();
}

void AdsManager::InterstitialDismissed() {
  onInterstitialDismiss.Raise();
  Time::SetScale(1);
  ResetAdTimer();
  if (OffersManager* offers = OffersManager::Instance()) offers->InterstitialDismissed();

  // Has to be read before AnswerRewardedInterstitial below, which clears the flag.
  if (isRewardedInterstitial) onRewardedInterstitialDismiss.Raise();
  if (ResumeOfferIsOn() && Time::RealNow() <= _rewardedInterstitialAdStartTime) {
    return Log::Info("The interstitial closed no later than the rewarded interstitial was asked for");
  }
  // An ordinary interstitial passes through here too. It has no promise set, so a callback still
  // pending would be told false, and with none pending nothing happens.
  AnswerRewardedInterstitial(ResumeOfferIsOn());
  // Energy is paid only while the resume offer is off, so one interstitial does not pay in both
  // ways.
  if (ResumeOfferIsOn() || !ABTestData::RewardsForInterstitial()) return;
  // Asked for at 50 seconds, an ad closed at 51.5 pays nothing, and one closed at 52.1 pays the
  // energy.
  if (Time::RealNow() > _interstitialAdStartTime + kLeastPaidInterstitialSeconds) {
    UIManager::Instance()->AddEnergy(kInterstitialEnergy, EnergySourceType::ExtraEnergy);
  } else {
    Log::Info("The interstitial closed too soon to pay energy");
  }
}

void AdsManager::AnswerRewardedInterstitial(bool rewarded) {
  // The promise is used up whatever the answer, so a failed ad does not pass it on to the next
  // interstitial. A reward needs both the promise and a true answer.
  const bool wasPromised = std::exchange(isRewardedInterstitial, false);
  Settle(RewardedInterRewardCompleted, rewarded && wasPromised);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
