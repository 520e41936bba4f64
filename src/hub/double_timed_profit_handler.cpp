/*
 * Runs the offer round its statuses, Wait, Stay, InUse and back to Wait, each for its own number
 * of seconds. OfferTimer() counts one status down and then calls ChangeOfferStatus(), which moves
 * on and starts the next timer.
 */
#include "hub/double_timed_profit_handler.h"

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "monetization/ads_setting.h"

namespace Tillory::Quornfield {

void DoubleTimedProfitHandler::StartOffer(bool status) {
  DoubleTimedProfitHandler* handler = Instance();
  if (!handler) return;
  if (!status) {
    if (AdsSetting::Instance()->buildType == BuildType::Production) {
      handler->Owner()->SetParent(nullptr);
      handler->Owner()->Destroy();
    }
    return;
  }
  if (!std::exchange(handler->isFirstTime, true)) {
    handler->timer.Stop();
    handler->offerStatus = OfferStatus::Stay;
  }
  handler->timer = handler->StartRoutine(handler->OfferTimer());
}

Routine DoubleTimedProfitHandler::OfferTimer() {
  currentT = 0;
  currentTimer = offerStatus == OfferStatus::Stay    ? stayTimer
                 : offerStatus == OfferStatus::InUse ? useTimer
                                                     : waitTimer;
  while (currentT < 1) {
    co_await NextFrame();
    if (isOpen) co_await NextFrame();
    // Adds up shares and not seconds: in a status of 60 seconds, a frame of 0.03 seconds adds
    // 0.0005.
    currentT += Time::Delta() / currentTimer;
  }
  // Lets go of the handle first, so that the Stop() in ChangeOfferStatus() does not hit the
  // routine that is calling it.
  timer = {};
  ChangeOfferStatus();
}

void DoubleTimedProfitHandler::ChangeOfferStatus() {
  constexpr int kStatuses = 3;
  timer.Stop();
  // The remainder closes the circle: InUse is 2, and 3 % 3 is 0, which is Wait.
  offerStatus = static_cast<OfferStatus>((static_cast<int>(offerStatus) + 1) % kStatuses);
  timer = StartRoutine(OfferTimer());
}

}  // namespace Tillory::Quornfield
