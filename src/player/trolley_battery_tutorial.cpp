/*
 * Walks the player through six saved steps, from opening the shop to placing the new battery.
 * Every public entry first checks the step it belongs to, except SkipTutorial, which jumps to the
 * end from anywhere. CompleteStepVisual drives the progress: it hides the current hint, saves the
 * next step and shows that step's hint. The current step lives in both Preferences and
 * tutorialStepIndex, and SetType copies the saved one into the field.
 */
#include "player/trolley_battery_tutorial.h"

#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "hub/screen_arrow_handler.h"
#include "player/battery_consumer.h"
#include "player/trolley.h"
#include "player/trolley_stand.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

using Step = TrolleyBatteryTutStep;

constexpr float kPickArrowHeight = 2.5f;
constexpr Vec3 kPlaceArrowOffset{0, 3, -0.35f};

Trolley* FindTrolley() {
  // The cast gives null when there is no such furniture or it is of another class, so callers must
  // be ready for no trolley.
  const auto* stand =
      dynamic_cast<TrolleyStand*>(RackManager::Instance()->GetSpecialFurniture(ElectronicEquipmentType::Trolley));
  return stand ? stand->GetTrolley() : nullptr;
}

void PointOut(Object* target, LocalizationType advice) {
  AlertSystem::Instance()->ShowUrgentVurirAlert(advice);
  AlertSystem::Instance()->_ScreenArrowHandler->PointTowards(target);
}

}  // namespace

bool TrolleyBatteryTutorial::isTrolleyBatteryTutInitiated() const { return Preferences::GetBool(initiateTutorial); }

void TrolleyBatteryTutorial::InitiateTutorial() {
  if (isTrolleyBatteryTutInitiated()) return;
  Preferences::SetBool(initiateTutorial, true);
  Initialize();
}

void TrolleyBatteryTutorial::Initialize() {
  // Until the tutorial has begun, the saved step is not read and no hint comes up.
  if (!isTrolleyBatteryTutInitiated()) return;
  SetType();
  // The later hints point at things that are not loaded yet.
  if (tutorialStepIndex < Step::PickBattery) InitializeStepVisual();
}

void TrolleyBatteryTutorial::SetType() {
  // A saved number outside the enum is pulled back into it: -1 becomes Shop and 7 becomes
  // Complete.
  tutorialStepIndex =
      static_cast<Step>(std::clamp(Preferences::GetInt(tutorialStepKey), 0, static_cast<int>(Step::Complete)));
}

void TrolleyBatteryTutorial::SaveStep() {
  // Completing PlaceBattery, 4, saves 5, which is Complete. One more call would save 6, so the
  // caller has to stop at Complete.
  Preferences::SetInt(tutorialStepKey, static_cast<int>(tutorialStepIndex) + 1);
  SetType();
}

Object* TrolleyBatteryTutorial::HandOfStep() const {
  switch (tutorialStepIndex) {
    case Step::Shop:
      return shopHand;
    case Step::ServiceTab:
      return servicesHand;
    case Step::OrderBattery:
      return batteryOrderHand;
    default:
      return nullptr;
  }
}

void TrolleyBatteryTutorial::InitializeStepVisual() {
  if (Object* hand = HandOfStep()) hand->SetActive(true);
  if (tutorialStepIndex == Step::PlaceBattery) SettingPlaceBattery(nullptr);
}

void TrolleyBatteryTutorial::ShowPickHint(Object* box, Vec3 spawnPoint) {
  // The step is tested first, so a box that arrives during another step does not use up the one
  // showing.
  if (!IsAt(Step::PickBattery) || std::exchange(batteryArrow, true)) return;
  batteryPickArrow->SetPosition(Flat(spawnPoint) + kUp * kPickArrowHeight);
  batteryPickArrow->SetActive(true);
  PointOut(box, LocalizationType::BatteryTutorial_1);
}

void TrolleyBatteryTutorial::SettingPlaceBattery(Trolley* trolley) {
  // The step change passes null because it has no trolley at hand. If none is found either, the
  // step stays and a later call can still show the hint.
  if (!trolley) trolley = FindTrolley();
  if (!trolley) return;
  const auto show = [](Object* hint, Object* parent, Vec3 offset) {
    hint->SetParent(parent, false);
    hint->SetLocalPose(offset, {});
    hint->SetActive(true);
  };
  show(batteryPlaceArrow, trolley->Owner(), kPlaceArrowOffset);
  show(batteryShow, trolley->batterySlot->miscPlacementPoint.front(), {});
  PointOut(batteryShow, LocalizationType::BatteryTutorial_2);
}

void TrolleyBatteryTutorial::HideStepHint() {
  if (Object* hand = HandOfStep()) hand->SetActive(false);
  // The hand steps put up no alert or screen arrow here, so ending one leaves alerts from
  // elsewhere alone.
  if (tutorialStepIndex != Step::PickBattery && tutorialStepIndex != Step::PlaceBattery) return;
  for (Object* hint : {batteryPickArrow.Get(), batteryPlaceArrow.Get(), batteryShow.Get()}) {
    if (hint) hint->SetActive(false);
  }
  // The edge arrow would go on pointing at a hint that is gone.
  AlertSystem::Instance()->_ScreenArrowHandler->SetEnableUIArrow(false);
  AlertSystem::Instance()->HideVurirAlert();
}

void TrolleyBatteryTutorial::CompleteStepVisual() {
  if (!isTrolleyBatteryTutInitiated()) return;
  // Not past Complete: a step key above 5 kept the trolley's battery hologram from ever showing.
  if (tutorialStepIndex == Step::Complete) return;
  // Must come before SaveStep, since the hint to hide is looked up by the current step.
  HideStepHint();
  std::vector<Ref<Object>> spent;
  if (tutorialStepIndex == Step::PickBattery) spent = {batteryPickArrow};
  if (tutorialStepIndex == Step::PlaceBattery) spent = {batteryShow, batteryPlaceArrow};
  for (const Ref<Object>& hint : spent) {
    if (!hint) continue;
    hint->SetParent(nullptr);
    hint->Destroy();
  }
  SaveStep();
  InitializeStepVisual();
}

void TrolleyBatteryTutorial::BatteryOrderVisualCompleted() {
  // Two tests in a row, not an else: from ServiceTab the first call moves to OrderBattery, and the
  // second then moves on to PickBattery.
  if (IsAt(Step::ServiceTab)) CompleteStepVisual();
  if (IsAt(Step::OrderBattery)) CompleteStepVisual();
}

void TrolleyBatteryTutorial::SkipTutorial() {
  // Hidden while the old step is still set; at Complete nothing would be found to hide.
  HideStepHint();
  tutorialStepIndex = Step::Complete;
  Preferences::SetInt(tutorialStepKey, static_cast<int>(tutorialStepIndex));
}

}  // namespace Tillory::Quornfield
