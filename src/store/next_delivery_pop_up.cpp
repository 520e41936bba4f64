/*
 * Shows the running delivery's countdown and the energy price of skipping it. The order system's
 * start event fills in the time and starts a routine that ticks once a second; its end event hides
 * the pop-up and clears the state. Each tick recomputes the price, and SpendEnergyClicked charges
 * the latest one or plays an ad instead.
 */
#include "store/next_delivery_pop_up.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/async/wait.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"
#include "store/order_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kPopIn[] = "isPopIn";
}

void NextDeliveryPopUp::OnEnable() {
  Listen(OrderSystem::Instance()->OnStartDeliveryProcess, &NextDeliveryPopUp::OnStartDeliveryProcess);
  Listen(OrderSystem::Instance()->OnEndDeliveryProcess, &NextDeliveryPopUp::OnEndDeliveryProcess);
}

void NextDeliveryPopUp::OnStartDeliveryProcess(float deliverytime, int queueCount) {
  // Hidden as well once the step is over: the hand stayed on the pop-up for the rest of the queue.
  TutorialHand->SetActive(AlertSystem::Instance()->IsActive(AlertName::DeliveryWaiting));
  canSkip = true;
  // A start may arrive while the last routine is still waiting; two of them would take off two
  // seconds for each one.
  countdown.Stop();
  isProcessingOrders = true;
  time = deliverytime;
  ShowTime();
  Anim->SetBool(kPopIn, true);
  deliveriesInQueueTxt->Owner()->Parent()->SetActive(queueCount > 0);
  deliveriesInQueueTxt->SetText(fmt::format("+{}", queueCount));
  countdown = StartRoutine(CountDown());
}

void NextDeliveryPopUp::OnEndDeliveryProcess() {
  TutorialHand->SetActive(false);
  canSkip = false;
  isProcessingOrders = false;
  Anim->SetBool(kPopIn, false);
  time = 0;
  currentRequiredEnergy = 0;
}

Routine NextDeliveryPopUp::CountDown() {
  while (true) {
    co_await Seconds(1);
    // Checked after the wait, because the delivery may have ended during that second.
    if (!isProcessingOrders) co_return;
    time = std::max(time - 1, 0.0f);
    ShowTime();
  }
}

void NextDeliveryPopUp::ShowTime() {
  // Rounded up before the split: rounding the seconds alone showed 119.5 s as "01:60".
  const int seconds = static_cast<int>(std::ceil(time));
  // 75.2 s becomes 76 and shows as "01:16".
  nextDelivryTimeTxt->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  // Each started minute is charged, and a full one already counts as the next: 59 s costs one
  // times the value, 60 s two times, and 0 s still one.
  currentRequiredEnergy = ABTestData::EnergyMinuteDeliveryValue() * (static_cast<int>(time / 60) + 1);
  speedupEnergyTxt->SetText(std::to_string(currentRequiredEnergy));
}

void NextDeliveryPopUp::SpendEnergyClicked(bool watchAd) {
  if (!canSkip) return;
  const Ref<OrderSystem> orders = OrderSystem::Instance();
  if (watchAd) {
    // Stays set while the ad plays; the callback clears it whether or not the reward was earned.
    orders->isAppPaused = true;
    AdsManager::Instance()->PlayRewardedAd(AdCallLocation::InstantDelivery, [orders](bool rewarded) {
      // The answer comes later, when the order system may be gone.
      if (!orders) return;
      if (rewarded) orders->SkipDeliveryProcess();
      orders->isAppPaused = false;
    });
  } else if (ShopManager::Instance()->HasEnoughEnergy(currentRequiredEnergy)) {
    UIManager::Instance()->DeductEnergy(currentRequiredEnergy, EnergySinkType::InstantDelivery, "Instant_Delivery");
    orders->SkipDeliveryProcess();
  }
}

}  // namespace Tillory::Quornfield
