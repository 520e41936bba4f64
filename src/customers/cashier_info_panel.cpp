/*
 * Polls the cashier's state and the player's distance to show or hide the badge. Introduce starts
 * that polling afresh for each new identity, and RefreshTime writes the time left on clock ticks
 * and whenever the badge changes.
 */
#include "customers/cashier_info_panel.h"

#include <fmt/core.h>

#include "customers/cashier.h"
#include "customers/cashier_manager.h"
#include "engine/async/wait.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/first_person_controller.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kFirstCheckDelay = 3;
constexpr float kCheckSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr int kMinutesInHour = 60;
}  // namespace

void CashierInfoPanel::Introduce(const Cashier* person) {
  cashier = person;
  faceImage->SetSprite(person->FaceSprite());
  nameText->SetText(person->displayingName);
  _infoPanelIsEnabled = false;
  infoPanel->SetLocalScale(0.0f);
  infoPanel->SetActive(false);
  // Ends the watch begun for the previous person; otherwise two loops would drive one badge.
  StopAllRoutines();
  StartRoutine(WatchForPlayer());
}

void CashierInfoPanel::RefreshTime() {
  if (!_infoPanelIsEnabled) return;
  const int minutes = cashier->remainingShiftSeconds;
  const int hours = minutes / kMinutesInHour;
  // A shift that runs over, while the last customers are served, counts on below zero: "-01:00".
  const std::string hoursText = hours < 0 ? fmt::format("-{:02}", -hours) : fmt::format("{:02}", hours);
  // 719 gives "11:59". Below zero the remainder is negative and shown as 00.
  remainingTimerText->SetText(fmt::format("{}:{:02}", hoursText, std::max(0, minutes % kMinutesInHour)));
}

Routine CashierInfoPanel::WatchForPlayer() {
  co_await Seconds(kFirstCheckDelay);
  while (true) {
    const float distance = glm::distance(Owner()->Position(), ShopManager::Instance()->playerFPS->Owner()->Position());
    SetShown(cashier->currentState == CashierState::WorkingOnCashCounter &&
             distance < CashierManager::Instance()->infoPanelEnableDisableDistance);
    co_await Seconds(kCheckSeconds);
  }
}

void CashierInfoPanel::SetShown(bool show) {
  // Polls that change nothing stop here, so the scaling is not restarted every half second.
  if (std::exchange(_infoPanelIsEnabled, show) == show) return;
  // Needed for hiding too, as the badge must stay active while it shrinks.
  infoPanel->SetActive(true);
  RefreshTime();
  Tween::Scale(infoPanel, show ? 1.0f : 0.0f, kPopSeconds).OnComplete(this, [this] {
    // Reads the flag as it is now, so a late ending does not hide a badge shown again meanwhile.
    infoPanel->SetActive(_infoPanelIsEnabled);
  });
}

}  // namespace Tillory::Quornfield
