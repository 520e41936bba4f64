// The clock of the working day: waiting for the door, running, ended.
#include "core/prefs.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier_manager.h"
#include "customers/customer_manager.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "engine/render/lighting.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "store/gate.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kFirstDayEndedKey[] = "FirstTimeDayEnded";
constexpr int kMinutesPerHour = 60;
constexpr int kNoon = 12;
// The sky is as dark as it gets with this many minutes left.
constexpr int kDuskEndsAt = 90;
constexpr float kEveningSunIntensity = 0.5f;

int DayMinutes() { return ShopManager::Instance()->totalWorkGameHours * kMinutesPerHour; }

float SecondsPerGameMinute() {
  const ShopManager& shop = *ShopManager::Instance();
  return shop.dayWorkDurationInRealMins / static_cast<float>(shop.totalWorkGameHours);
}

bool AnyoneQueues() { return CashCounterManager::Instance()->AnyCustomerInAnyCounterQueue(); }
}  // namespace

void UIManager::RestoreDay() {
  Prefs::SetDefaultRemainingTime(DayMinutes());
  // A stored time outside the day would show a clock past 9 PM or before 9 AM that never reaches its end.
  _remainingDayTime = std::clamp(Prefs::RemainingDayTime(), 0, DayMinutes());
  _dayEnded = _remainingDayTime == 0;
  hasShopOpened = Prefs::ShopIsOpened();
  _secondCounter = Time::Now() + SecondsPerGameMinute();
  dayRestored = true;
  if (_dayEnded) ShowDayEndButton();
  UpdateCurrentTimeText();
  UpdateSunset();
}

void UIManager::SavePrefs() {
  // Before the restore the clock holds no day, and would overwrite the saved one.
  if (dayRestored) Prefs::SetRemainingDayTime(_remainingDayTime);
}

void UIManager::StartDayTimer() {
  OpenShopAlert = false;
  hasShopOpened = true;
  AlertSystem::Instance()->HideVurirAlert();
  _secondCounter = Time::Now() + SecondsPerGameMinute();
}

void UIManager::UpdateDay() {
  sky->rotation = Repeat(Time::Now() * skyRotationSpeed, 360);
  if (!dayRestored) return;
  if (_dayEnded) {
    OfferToEndDay();
  } else if (hasShopOpened) {
    if (Time::Now() > _secondCounter) PassMinute();
    FollowCheckoutHands();
  } else if (!OpenShopAlert && AlertSystem::Instance()->CanShopOpenAlert()) {
    OpenShopAlert = true;
    ShopManager::Instance()->isDayTime = true;
    AlertSystem::Instance()->ShowUrgentVurirAlert(LocalizationType::Onboarding30,
                                                  "Your store is closed, open it to sell products");
  }
}

// One minute a frame at most: a late clock catches up, and keeps its phase.
void UIManager::PassMinute() {
  --_remainingDayTime;
  _secondCounter += SecondsPerGameMinute();
  CashierManager::Instance()->GameClockOneSecondPassed();
  UpdateCurrentTimeText();
  UpdateSunset();
  if (_remainingDayTime > 0) return;

  _dayEnded = true;
  hasShopOpened = false;
  ShopManager::Instance()->shopGate->ShopOpenClose(false, true);
  if (AnyoneQueues()) {
    AlertSystem::Instance()->ShowUrgentVurirAlert(
        LocalizationType::Onboarding34, "You can't end the day without dealing all the customers inside the shop");
  }
}

// Only once no one queues: raised every frame while someone does, the alert would start over and never be seen.
void UIManager::OfferToEndDay() {
  if (CustomerManager::Instance()->HasCustomersInShop()) {
    clock.dayEndBtn->SetActive(false);
  } else if (!clock.dayEndBtn->ActiveSelf() && !AnyoneQueues()) {
    ShowDayEndButton();
  }
}

void UIManager::ShowDayEndButton() {
  clock.dayEndBtn->SetActive(!AnyoneQueues());
  shopPanelManager->FirstTimeDayEndTutorialHand->SetActive(!Preferences::GetBool(kFirstDayEndedKey));
  AlertSystem::Instance()->ShowUrgentVurirAlert(LocalizationType::Onboarding31, "No new customers will come at night");
}

void UIManager::UpdateCurrentTimeText() {
  ShopManager& shop = *ShopManager::Instance();
  shop.isDayTime = _remainingDayTime > 1;
  const int minuteOfDay = shop.openShopAtGameHour * kMinutesPerHour + DayMinutes() - _remainingDayTime;
  spendTimeOfTheDay = static_cast<float>(minuteOfDay);
  clockHours = minuteOfDay / kMinutesPerHour;
  clockMinutes = minuteOfDay % kMinutesPerHour;
  const int dialHour = clockHours % kNoon == 0 ? kNoon : clockHours % kNoon;
  clock.timeText->SetText(fmt::format("{:02}:{:02} {}", dialHour, clockMinutes, clockHours < kNoon ? "AM" : "PM"));
}

void UIManager::UpdateSunset() {
  const int startSunSetAfterTime = DayMinutes() - ShopManager::Instance()->startSunSetAfterHour * kMinutesPerHour;
  const float blend =
      InverseLerp(static_cast<float>(startSunSetAfterTime), kDuskEndsAt, static_cast<float>(_remainingDayTime));
  sky->blendFactor = blend;
  clock.sunIcon->SetActive(blend < 1);
  clock.moonIcon->SetActive(blend >= 1);
  sunlight->intensity = Lerp(1.0f, kEveningSunIntensity, blend);
}

// The clock then waits for the door.
void UIManager::ResetDay() {
  AddUpdate_DayCount(1);
  Prefs::SetInDayServedCustomerCount(0);
  Prefs::SetInDayCustomerIncome(0);
  Prefs::SetProductPurchased(0);
  Prefs::SetNonProductPurchased(0);
  Preferences::SetBool(kFirstDayEndedKey, true);
  _remainingDayTime = DayMinutes();
  _dayEnded = false;
  _secondCounter = Time::Now() + SecondsPerGameMinute();
  SavePrefs();
  clock.dayEndBtn->SetActive(false);
  UpdateCurrentTimeText();
  UpdateSunset();
}

void UIManager::AddHour() {
  // Taken to 0 outside a tick, the day would never end: a tick ends it only on its way to 0.
  if (_remainingDayTime > 0) _remainingDayTime = std::max(_remainingDayTime - kMinutesPerHour, 1);
}

int UIManager::RemainingWorkingHours() const { return _remainingDayTime / kMinutesPerHour; }

}  // namespace Tillory::Quornfield
