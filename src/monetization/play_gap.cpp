/*
 * Passes ad calls on to the offline ad service and pays later for ads watched without a
 * connection. ShowRewardedAd queues the call's location while offline, and OnUserClaimedRewards
 * pays the queued locations in order once the service reports its claims. With nothing queued, an
 * earned reward goes to AdsManager instead.
 */
#include "monetization/play_gap.h"

#include "engine/base/log.h"
#include "hub/ui_manager.h"
#include "monetization/ads_manager.h"
#include "platform/placement_ads.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kEnergyReward = 10;
constexpr float kCashReward = 10;

// A location other than these three pays nothing, though the claim still uses up its queue entry.
void Pay(AdCallLocation location) {
  if (location == AdCallLocation::InstantDelivery || location == AdCallLocation::FreeEnergy) {
    UIManager::Instance()->AddEnergy(kEnergyReward, EnergySourceType::ExtraEnergy);
  } else if (location == AdCallLocation::FreeCash) {
    UIManager::Instance()->AddCash(kCashReward, CashSourceType::FreeCash);
  }
}

}  // namespace

void PlayGap::ObserveNetwork(bool netAvailable) {
  isUserConnected = netAvailable;
  if (netAvailable) ClaimReward();
}

void PlayGap::ClaimReward() const {
  if (isInitialize) Service<OfflineAdService>().ClaimRewards();
}

void PlayGap::ShowReward() const {
  if (isInitialize) Service<OfflineAdService>().ShowRewarded();
}

void PlayGap::ShowRewardedAd(AdCallLocation callLocation) {
  // Queued before the ad is shown, because OnUserEarnedReward looks at the queue: with an entry
  // waiting it leaves AdsManager alone, and the pay comes with the claim.
  if (!isUserConnected) rewards.push(callLocation);
  Service<OfflineAdService>().ShowRewarded();
}

void PlayGap::ShowInterstitial() { Service<OfflineAdService>().ShowInterstitial(); }

void PlayGap::OnInitializationComplete(const std::string& error) {
  if (!error.empty()) Log::Info("PLAYGAP Initialzation failed triggered: {}", error);
}

void PlayGap::OnShowImpression(const std::string& obj) const {
  if (isInitialize) Log::Info("Impression PlayGAP:: {}", obj);
}

void PlayGap::OnUserEarnedReward(const std::string& /*id*/) const {
  Log::Info("PLAYGAP DEMO OnUserEarnedReward");
  if (rewards.empty()) AdsManager::Instance()->OnRewardedAdDismissed(true);
}

void PlayGap::OnUserClaimedRewards(const std::vector<std::string>& ids) {
  Log::Info("PLAYGAP DEMO CLAIMING");
  for (const std::string& id : ids) {
    Log::Info("PLAYGAP DEMO CLAIM {}", id);
    // A claimed id takes the oldest entry, whatever the id says. With 3 ids and 2 entries, the
    // third id is only logged.
    if (rewards.empty()) continue;
    Pay(rewards.front());
    rewards.pop();
  }
  Log::Info("PLAYGAP DEMO CLAIM ENDING");
}

}  // namespace Tillory::Quornfield
