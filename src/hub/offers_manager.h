// Shows at most one offer when a day begins: the first in priority order that is due and not blocked.
#pragma once

#include <vector>

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class OfferPanel;

class OffersManager : public AbstractSingleton<OffersManager> {
 public:
  bool showOffersAtStart = false;
  std::vector<Ref<OfferPanel>> _priorityViseOffers;

  void OnNewDayStarted();
  void SplashScreenEnded();
  void TestDayStart(int dayCount);
  void InterstitialDismissed() { ++intersitialCount; }

  void CloseLastOfferedPanel();
  void AvailLastShownOffer();
  static bool CanOffer();

 private:
  void OnAwake() override;

  Ref<OfferPanel> lastOfferedPanel;
  int intersitialCount = 0;
};

}  // namespace Tillory::Quornfield
