// Wraps the network whose rewarded ads can be watched offline and are paid once it is back online.
// The game keeps it ready but does not start it.
#pragma once

#include <queue>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "monetization/ad_call_location.h"

namespace Tillory::Quornfield {

class PlayGap : public AbstractSingleton<PlayGap> {
 public:
  bool isUserConnected = true;
  bool isInitialize = false;

  void ObserveNetwork(bool netAvailable);
  void ClaimReward() const;
  void ShowReward() const;
  void ShowRewardedAd(AdCallLocation callLocation);
  static void ShowInterstitial();

  // What the network calls.
  static void OnInitializationComplete(const std::string& error);
  void OnShowImpression(const std::string& obj) const;
  void OnUserEarnedReward(const std::string& id) const;
  void OnUserClaimedRewards(const std::vector<std::string>& ids);

 private:
  // Ads watched offline and not yet paid, oldest first.
  std::queue<AdCallLocation> rewards;
};

}  // namespace Tillory::Quornfield
