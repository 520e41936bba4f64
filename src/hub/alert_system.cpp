// The tutorial's progress: which step is next, what ends it and what that opens up.
#include "hub/alert_system.h"

#include "core/item_manager.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer_manager.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "hub/controls_panel_manager.h"
#include "monetization/events_tracker.h"
#include "monetization/splash_screen_manager.h"
#include "store/rack_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
using enum AlertName;

constexpr float kWalkSeconds = 1;
// A shop with this many has bought one.
constexpr int kRacksAfterFirstPurchase = 4;

void MarkDone(AlertName step) { Preferences::SetBool(EnumName(step), true); }

// The steps that are not listed are reported by the code that ends them.
void ReportCompleted(AlertName step) {
  using Report = TutorialStepType;
  static constexpr std::pair<AlertName, Report> kReports[] = {
      {Welcome3, Report::StoryViewed},
      {Instruction, Report::Instruction},
      {LookAround, Report::LookAround},
      {MoveAround, Report::MoveAround},
      {BoxPick, Report::ItemsCollected},
      {ProductPlace, Report::ApplesStocked},
      {DumpEmptyBox, Report::BoxDiscarded},
      {PriceAdjust, Report::PriceAdjusted},
      {StoreOpen, Report::DayStarted},
      {AddProductToCart, Report::CartUpdated},
      {BuyProduct, Report::OrderQueued},
      {DeliveryWaiting, Report::OrderDelivered},
      {PickUpDelivery, Report::ItemsStocked},
      {NewLicencePurchase, Report::UnlockedLicense},
      {NewFurniturePurchase, Report::BoughtFurniture},
      {NewShopSectionPurchase, Report::SectionUnlocked},
  };
  for (const auto& [name, report] : kReports) {
    if (name == step) EventsTracker::Instance()->TrackTutorialStepStatus(report);
  }
}
}  // namespace

void AlertSystem::OnAwake() {
  if (const auto& splash = SplashScreenManager::instance) {
    splash->onSplashScreenEnded.Add(this, &AlertSystem::SetCanStartAlerts);
  }
}

void AlertSystem::SetCanStartAlerts() { _canStartAlerts = true; }

void AlertSystem::StartCutom() { StartRoutine(StartCustomDelay()); }

Routine AlertSystem::StartCustomDelay() {
  co_await Until([this] { return _canStartAlerts; });
  started = true;
  ResumeActiveAlert();
  CheckGamePlayControllsStatus();
  // A newcomer who left the game without goods would otherwise wait for racks that report nothing new.
  SpawnAppleOnRackLoad();
}

void AlertSystem::ResumeActiveAlert() {
  // A door that was saved open asks for this while the splash is still up.
  if (!started) return;
  FindFirstUnfinishedStep();
  OpenUpWhatIsLearnt();
  if (UrgentAlertHasTrrigered) return;
  StopShowing();
  showing = StartRoutine(StartAlerts());
}

void AlertSystem::FindFirstUnfinishedStep() {
  alertIndex = 0;
  for (const AlertStep& step : ShopAlerts) {
    activeAlert = step.alertName;
    if (activeAlert == LaptopInteractToOpenShop) ShopManager::Instance()->EnableLaptop();
    if (Preferences::GetInt(EnumName(activeAlert)) == 0) return;
    if (activeAlert == MoveAround) CustomerManager::Instance()->canSpawnCustomer = true;
    ++alertIndex;
  }
}

void AlertSystem::Update() {
  FollowTurn();
  if (!movementStarted || !IsActive(MoveAround)) return;
  actionTime += Time::Delta();
  if (actionTime <= kWalkSeconds) return;
  actionTime = 0;
  movementStarted = false;
  CustomerManager::Instance()->canSpawnCustomer = true;
  OnAlertStepCompleted();
}

bool AlertSystem::IsActive(AlertName step) const { return activeAlert == step && !IsFinished(); }

bool AlertSystem::IsStepCompleted(AlertName alertName) const { return Preferences::GetBool(EnumName(alertName)); }

bool AlertSystem::CompleteIfActive(AlertName step) {
  if (!IsActive(step)) return false;
  OnAlertStepCompleted();
  return true;
}

bool AlertSystem::CompleteOrMarkDone(AlertName step) {
  MarkDone(step);
  return CompleteIfActive(step);
}

void AlertSystem::OnAlertStepCompleted() {
  if (IsFinished()) return;
  ReportCompleted(ShopAlerts[alertIndex].alertName);
  MarkDone(ShopAlerts[alertIndex].alertName);
  TakeDownStep();
  ++alertIndex;
  // The check sees the step that comes: with the one just done, the store button would stay hidden through the
  // licence step that points at it.
  if (!IsFinished()) activeAlert = ShopAlerts[alertIndex].alertName;
  CheckGamePlayControllsStatus();
  if (IsFinished()) return;

  if (activeAlert == LaptopInteractToOpenShop) ShopManager::Instance()->EnableLaptop();
  if (IsStepCompleted(activeAlert)) {
    OnAlertStepCompleted();
  } else if (!UrgentAlertHasTrrigered) {
    showing = StartRoutine(ActivateNextAlert());
  }
}

void AlertSystem::SkipAlerts() {
  // Taking the step down also stops the routine that would show it: past the list's end, that would read beyond it.
  if (!IsFinished()) TakeDownStep();
  for (const AlertStep& step : ShopAlerts) MarkDone(step.alertName);
  // Left to the next walk, the gates would keep the shop shut and customers away until some alert goes.
  FindFirstUnfinishedStep();
  ActivateControls();
  OpenUpWhatIsLearnt();
}

void AlertSystem::CheckGamePlayControllsStatus() {
  if (alertIndex == 0) {
    ControlsPanelManager::Instance()->ControlsStatusChange(false);
  } else if (!isControlsEnabledFirstTime && !CashCounterManager::Instance()->AnyCounterActivatedByUser()) {
    isControlsEnabledFirstTime = true;
    ActivateControls();
  }
  OpenUpWhatIsLearnt();
  CheckFreeBoxes();
}

void AlertSystem::OpenUpWhatIsLearnt() {
  // A zone comes with its own step and stays, so the finger that ends the step is not cut off.
  LookArea->SetActive(activeAlert >= LookAround);
  MoveArea->SetActive(activeAlert >= MoveAround);
  if (IsStepCompleted(LookAround) && IsStepCompleted(MoveAround)) {
    for (Object* button : RemaingBtnsToBeOn) button->SetActive(true);
  }
  GateInteractionCollider->SetEnabled(IsStepCompleted(SliderPriceChange));
  ShopBtn->SetActive(CanStartShoingShopBtn());
  // The first box of apples then lasts exactly for the first customers.
  CustomerManager::Instance()->PickConstantItemCount = alertIndex < static_cast<int>(LaptopInteractToOpenShop);
}

void AlertSystem::ActivateControls() {
  if (CashCounterManager::Instance()->AnyCounterActivatedByUser()) return;
  ControlsPanelManager::Instance()->ControlsStatusChange(true);
}

bool AlertSystem::CanShopOpenAlert() const { return shopOpenIndex < activeAlert; }

bool AlertSystem::CanStartInteractions() const { return activeAlert >= startInteractions; }

bool AlertSystem::CanStartMoveRacks() const {
  if (activeAlert >= StartMovingRacks) return true;
  if (RackManager::Instance()->RackCount() < kRacksAfterFirstPurchase) return false;
  MarkDone(NewFurniturePurchase);
  return true;
}

bool AlertSystem::CanStartShoingShopBtn() const {
  if (activeAlert >= StartShoingShopBtn) return true;
  if (!ItemManager::Instance()->IsAnyLicensePurchased()) return false;
  MarkDone(NewLicencePurchase);
  return true;
}

}  // namespace Tillory::Quornfield
