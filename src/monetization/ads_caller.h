// Decides when play is interrupted by an interstitial: between customers at the counter, or, after a countdown, at
// an ordinary pause once the idle timer has run out.
#pragma once

#include <cstdint>

#include "core/abstract_singleton.h"
#include "monetization/ad_call_location.h"

namespace Tillory::Quornfield {

class AdsCaller : public AbstractSingleton<AdsCaller> {
 public:
  // Asks for an automatic interstitial. Safe at any moment; only the counter passes true.
  void PlayAutoInterstitial(bool fromCashCounter);
  void CancelInvokedAutoAd();
  void ResetAdsGapTimer();

  // Counts a customer served by hand. True when an interstitial is now due, so that the caller can save first.
  bool CustomerProcessed();
  // True when an interstitial takes the place of the scan or the leaving that the player asked for.
  bool NeedToPlayInterstitial(bool playAd);
  bool NeedToPlayInterstitialAfterGoal(bool playAd);
};

}  // namespace Tillory::Quornfield
