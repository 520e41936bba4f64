// The one front of the ad layer: starts the networks, decides whether an ad may show and on which network, and
// passes the outcome back. Process-wide.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/abstract_singleton.h"
#include "engine/base/app_static.h"
#include "monetization/ad_call_location.h"
#include "monetization/ad_type.h"
#include "monetization/namespaces.h"

namespace Tillory {
enum class AdFormat;
enum class AdPosition;
}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::AdsManagement {

class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdNetworkBase;

class AdsManager : public AbstractSingleton<AdsManager> {
 public:
  // Called exactly once, perhaps after the caller is gone: capture a Ref, not `this`.
  using RewardCallback = std::function<void(bool rewarded)>;

  // What an interstitial pays while the remote value for that is on.
  static constexpr int kInterstitialEnergy = 2;

  static inline AppStatic<bool> BlockInterstitials{false};
  static inline AppStatic<bool> BlockBanner{false};
  // Up, or due to come back after whatever hid it.
  static inline AppStatic<bool> BannerIsVisible{false};
  static inline AppStatic<bool> MrecIsVisible{false};
  // An app-open ad is on screen, or closed moments ago.
  static inline AppStatic<bool> ShowingAppOpen{false};
  // Off just after a rewarded ad was asked for, so that its button does not flicker.
  static inline AppStatic<bool> CanCheckAdButtonAdAvailability{true};
  static inline AppStatic<Event<>> OnAdmobInitSuccess;
  static inline AppStatic<Event<>> OnApplovinInitSuccess;

  Ref<AdNetworkAdmob> admob;
  Ref<AdNetworkAppLovin> applovin;
  // With `autoplayInterstitial`: whether an ad follows the end of the gap, and how soon.
  bool playInterstitialAdAfterThisTime = false;
  float invokeGapBeforeAutoInterstitialPlay = 0;

  Event<> beforeAutoInterstitialPlay;
  Event<> onInterstitialDismiss;
  Event<> onRewardedDismiss;
  Event<> onRewardedInterstitialDismiss;

  // The coming interstitial pays a reward.
  bool isRewardedInterstitial = false;
  // The gap after the last full-screen ad has run out.
  bool adsGapOver = false;

  // From level 3 on, lets banners and automatic interstitials begin.
  void IntroduceAds();
  void BlockNetwork(AdSdkType network = AdSdkType::Applovin);

  // The banner and the MREC.
  void ShowBanner(AdCallLocation callLocation);
  void HideBanner();
  void HideAndBlockBanner();
  void DestroyBanner();
  void ShowMrec(AdCallLocation callLocation);
  void HideMrec();
  void DestroyMrec();
  void RepositionMrec(AdPosition newPos);

  // Full-screen ads. The "IfNotDoRequest" forms start a load on each network that has nothing ready.
  void PlayInterstitialAd(AdCallLocation callLocation);
  void PlayRewardedAd(AdCallLocation callLocation, RewardCallback callback);
  void PlayRewardedInterstitialAd(AdCallLocation callLocation, RewardCallback callback);
  void RewardUser() { AnswerRewardedInterstitial(true); }
  void ShowAppOpen(AdCallLocation callLocation);
  void BlockNextAppOpen() { canShowNextAppOpen = false; }
  bool InterstitialAdAvailable() { return Available(AdType::Interstitial, false); }
  bool InterstitialAdAvailableIfNotDoRequest() { return Available(AdType::Interstitial, true); }
  bool RewardedAdAvailable() { return Available(AdType::Rewarded, false); }
  bool RewardedAdAvailableIfNotDoRequest() { return Available(AdType::Rewarded, true); }
  // By the settings, the developer panel or the remote switch.
  static bool InterstitialsBlocked();

  static int AdsGapTime();
  void ResetAdTimer();

  // For the adapters.
  AdNetworkBase& Network(AdSdkType type) const;
  static AdSdkType BannerNetwork();
  // Nothing for a kind that the game never asks for.
  std::optional<AdCallLocation> GetLastCallLocation(AdType kind) const;
  int RewardedRequests() { return requestsPerType[AdType::Rewarded]; }
  void CheckShowBannerOnLoad();
  void CheckFirstTimeAppOpen();
  void HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen);
  void OnRewardedAdDismissed(bool isCompleted);
  void AdClosed(AdFormat format);
  void AdFailedToShow(AdFormat format);

 private:
  void OnAwake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  Routine InitializeSdks();
  void RunGap();
  void RunBannerCheck();
  void AutoplayInterstitial();
  void ExpectImpression(AdType kind, AdCallLocation location);

  bool Available(AdType kind, bool doRequest);
  // False when neither network has one.
  bool ShowFullScreen(AdType kind, AdCallLocation location);
  void PauseAdButtonCheck(float pauseTime);
  void InterstitialDismissed();
  void AnswerRewardedInterstitial(bool rewarded);
  void AppOpenDismissed();
  void ReleaseAppOpenAgain();

  std::map<AdType, AdCallLocation> lastCallLocations{{AdType::Banner, {}},       {AdType::Mrec, {}},
                                                     {AdType::Interstitial, {}}, {AdType::Rewarded, {}},
                                                     {AdType::AppOpen, {}},      {AdType::NativeAd, {}}};
  int adCount = 0;
  std::map<AdType, int> requestsPerType;

  float adGapTimer = 0;
  float timerForCheck = 0;
  // In real time.
  float _rewardedAdStartTime = 0;
  float _rewardedInterstitialAdStartTime = 0;
  float _interstitialAdStartTime = 0;
  RewardCallback RewardCompleted;
  RewardCallback RewardedInterRewardCompleted;

  bool _showAppOpenOnLoad = false;
  // False skips one request.
  bool canShowNextAppOpen = false;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdsManager;

}  // namespace Tillory::Quornfield
