// Energy for an interstitial, offered to a player who comes back to the game.
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kSecondsBeforeAd = 2;
}  // namespace

void UIManager::OfferEnergyOnResume() {
  const int energy = ABTestData::InterstitialAppOpenValue();
  // With the test at 0 there is no offer, and the panel's text is left untouched.
  if (energy == 0) return;
  interRewardedAmountText->SetText(fmt::format("+{}", energy));
  // The timer restarts when an offer is shown and when ResetRewardedInterstitialPanelTimer is
  // called, so either one holds back the next offer for the full delay.
  const bool due = Time::Now() > _pauseInterstitialPanelShownTimer + pauseInterPanelShownDelay;
  if (due && !interRewardedPanel->ActiveSelf() && AdsManager::Instance()->InterstitialAdAvailable()) {
    ShowPauseInterstitialPanel();
  }
}

void UIManager::ShowPauseInterstitialPanel() {
  AdsManager& ads = *AdsManager::Instance();
  ads.isRewardedInterstitial = false;
  if (!ads.InterstitialAdAvailable()) {
    Log::Info("irb: no offer, InterstitialAdAvailable is false");
    // Leaves before the timer is set, so a missing ad does not use up the waiting time and the
    // next resume can try again.
    return HideResumeOffer();
  }
  Log::Info("irb: offer shown");
  _pauseInterstitialPanelShownTimer = Time::Now();
  shopPanelManager->ShowPausePanel(true);
  // Gives the player two seconds with the panel before the ad takes over.
  Invoke("CallRewardedInterstitial", kSecondsBeforeAd, [this] { CallRewardedInterstitial(); });
}

void UIManager::CallRewardedInterstitial() {
  AdsManager& ads = *AdsManager::Instance();
  ads.isRewardedInterstitial = true;
  // The ad may end after this manager is gone, so the callback holds a Ref and checks it before
  // paying. The panel is also hidden right after the call, whatever the outcome; the second hide
  // returns early if it is already closed.
  ads.PlayRewardedInterstitialAd(AdCallLocation::AppUnpause, [self = Ref(this)](bool rewarded) {
    if (!rewarded || !self) return;
    self->AddEnergy(ABTestData::InterstitialAppOpenValue(), EnergySourceType::ExtraEnergy);
    self->HideResumeOffer();
  });
  HideResumeOffer();
}

void UIManager::ResetRewardedInterstitialPanelTimer() {
  _pauseInterstitialPanelShownTimer = Time::Now();
  HideResumeOffer();
}

void UIManager::HideResumeOffer() {
  if (!interRewardedPanel->ActiveSelf()) return;
  Log::Info("irb: offer hidden");
  shopPanelManager->ShowPausePanel(false);
}

}  // namespace Tillory::Quornfield
