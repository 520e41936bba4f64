// Decides when play is interrupted by an interstitial: between customers at the counter, or, after a countdown, at
// an ordinary pause once the idle timer has run out.
#pragma once

#include <cstdint>

#include "core/abstract_singleton.h"
#include "monetization/ad_call_location.h"

namespace Tillory {

class AdsCaller : public Quornfield::AbstractSingleton<AdsCaller> {
 public:
  // Shown by scaling it up from nothing. The text takes the seconds left as its VALUE.
  Ref<Object> promptRt;
  Ref<Text> promptText;
  // These three take over while interstitials pay a reward.
  Ref<Object> promptDoubleRewardRt;
  Ref<Text> promptDoubleRewardText;
  Ref<Animator> blackCircleAnimator;
  Ref<Object> adBreakPanel;

  Event<> onCountDownStarted;
  // What the ad-break panel plays its interstitial for.
  QuornfieldMonetization::EventsTracking::AdCallLocation currentAdCallLocation =
      QuornfieldMonetization::EventsTracking::AdCallLocation::None;

  // Asks for an automatic interstitial. Safe at any moment; only the counter passes true.
  void PlayAutoInterstitial(bool fromCashCounter);
  void CancelInvokedAutoAd();
  void ResetAdsGapTimer();

  // Counts a customer served by hand. True when an interstitial is now due, so that the caller can save first.
  bool CustomerProcessed();
  bool CustomerCountOverForAds() const;
  // True when an interstitial takes the place of the scan or the leaving that the player asked for.
  bool NeedToPlayInterstitial(bool playAd);
  bool NeedToPlayInterstitialAfterGoal(bool playAd);
  void ShowAdBreakPanel(QuornfieldMonetization::EventsTracking::AdCallLocation adCallLocation);
  // Shows the prompt with the seconds left.
  void AdBreakCountDown(int value);

 private:
  void OnAwake() override;
  void Start() override;
  void Update() override;

  bool MayPlayAutoAd() const;
  Routine StartCountDown();
  void WaitForRack();
  void TriggerAddCalling();
  void PlayAnnounced(QuornfieldMonetization::EventsTracking::AdCallLocation location);

  Object* SelectedPrompt() const;
  Text* SelectedPromptText() const;
  void ShowPrompt(int secondsLeft);
  void HidePrompt(bool forceHide);
  void ShowBlackCircleImage(bool show);

  // Whole seconds until an automatic interstitial may start; keeps counting below 0.
  int32_t _autoAdsGapTimer = 0;
  // Time to the next tick of the idle timer.
  float _oneSecondTimer = 0;
  // One is pending: its countdown runs, or it waits for the player to put a rack down.
  bool _autoAdInvoked = false;
  RoutineHandle countDown;
  Lifetime rackWait;
  uint8_t _customerCountForAds = 0;
  // The last request started an interstitial at once.
  bool simplfiedInter = false;
};

}  // namespace Tillory
