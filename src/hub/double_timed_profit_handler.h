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

  // True starts the cycle unless it runs already; false removes the offer from a production build.
  static void StartOffer(bool status);
  void StopEverything() { timer.Stop(); }

 private:
  Routine Cycle();
  float CurrentTimer() const;
  void ChangeOfferStatus();

  bool started = false;
  RoutineHandle timer;
};

}  // namespace Tillory::Quornfield
