// The cycle of the timed double-profit offer, which a remote value starts. Nothing in play depends on it yet.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

enum class OfferStatus { Wait, Stay, InUse };

class DoubleTimedProfitHandler : public AbstractSingleton<DoubleTimedProfitHandler> {
 public:
  // Seconds in each status.
  float waitTimer = 0;
  float stayTimer = 0;
  float useTimer = 0;
  OfferStatus offerStatus = OfferStatus::Wait;
  // Set by nothing yet; while it is, each step of the status waits a frame more.
  bool isOpen = false;

  // The first true starts the cycle at Stay; each later one starts one more status alongside. False removes the
  // offer from a production build.
  static void StartOffer(bool status);
  void StopEverything() { timer.Stop(); }

 private:
  Routine OfferTimer();
  void ChangeOfferStatus();

  // Of the status under way: its length, and the share of it that has passed.
  float currentTimer = 0;
  float currentT = 0;
  bool isFirstTime = false;
  RoutineHandle timer;
};

}  // namespace Tillory::Quornfield
