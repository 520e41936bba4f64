// The one front of the ad layer: starts the networks, decides whether an ad may show and on which network, and
// passes the outcome back. Process-wide.
#pragma once

#include <functional>

#include "core/abstract_singleton.h"
#include "engine/base/app_static.h"
#include "monetization/ad_call_location.h"
#include "monetization/ad_type.h"

namespace Tillory::Quornfield {

class AdsManager : public AbstractSingleton<AdsManager> {
 public:
  // Called exactly once, perhaps after the caller is gone: capture a Ref, not `this`.
  using RewardCallback = std::function<void(bool rewarded)>;

  static inline AppStatic<bool> BlockInterstitials{false};
  static inline AppStatic<bool> BlockBanner{false};
  // An app-open ad is on screen, or closed moments ago.
  static inline AppStatic<bool> ShowingAppOpen{false};

  // The coming interstitial pays a reward.
  bool isRewardedInterstitial = false;

  void ShowBanner(AdCallLocation callLocation);
  void HideBanner();
  void HideAndBlockBanner();
  void IntroduceAds();

  void PlayInterstitialAd(AdCallLocation callLocation);
  void PlayRewardedAd(AdCallLocation callLocation, RewardCallback callback);
  void PlayRewardedInterstitialAd(AdCallLocation callLocation, RewardCallback callback);
  bool InterstitialAdAvailable();
  bool RewardedAdAvailable();
};

}  // namespace Tillory::Quornfield
