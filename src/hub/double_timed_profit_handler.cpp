#include "hub/double_timed_profit_handler.h"

#include "engine/async/wait.h"
#include "monetization/ads_setting.h"

namespace Tillory::Quornfield {

void DoubleTimedProfitHandler::StartOffer(bool status) {
  DoubleTimedProfitHandler* handler = Instance();
  if (!handler) return;
  if (!status) {
    if (AdsSetting::Instance()->buildType == BuildType::Production) handler->Owner()->Destroy();
    return;
  }
  if (!std::exchange(handler->started, true)) handler->offerStatus = OfferStatus::Stay;
  if (!handler->timer.Running()) handler->timer = handler->StartRoutine(handler->Cycle());
}

Routine DoubleTimedProfitHandler::Cycle() {
  while (true) {
    co_await Seconds(CurrentTimer());
    ChangeOfferStatus();
  }
}

float DoubleTimedProfitHandler::CurrentTimer() const {
  if (offerStatus == OfferStatus::Wait) return waitTimer;
  return offerStatus == OfferStatus::Stay ? stayTimer : useTimer;
}

void DoubleTimedProfitHandler::ChangeOfferStatus() {
  constexpr int kStatuses = 3;
  offerStatus = static_cast<OfferStatus>((static_cast<int>(offerStatus) + 1) % kStatuses);
}

}  // namespace Tillory::Quornfield
