// Leads the player from the first flat battery to a new one in the trolley's slot.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class Trolley;

// Saved by number.
enum class TrolleyBatteryTutStep { Shop, ServiceTab, OrderBattery, PickBattery, PlaceBattery, Complete };

class TrolleyBatteryTutorial : public AbstractSingleton<TrolleyBatteryTutorial> {
 public:
  static constexpr char initiateTutorial[] = "BatteryTutorial";
  static constexpr char tutorialStepKey[] = "TutorialStepKey";

  TrolleyBatteryTutStep tutorialStepIndex = TrolleyBatteryTutStep::Shop;
  Ref<Object> shopHand;
  Ref<Object> servicesHand;
  Ref<Object> batteryOrderHand;
  Ref<Object> batteryPickArrow;
  Ref<Object> batteryPlaceArrow;
  Ref<Object> batteryShow;    // A ghost battery for the slot.
  bool batteryArrow = false;  // The pick arrow has been shown since launch.

  // Starts it, once in the life of a save.
  void InitiateTutorial();
  void Initialize();
  bool isTrolleyBatteryTutInitiated() const;
  bool IsAt(TrolleyBatteryTutStep step) const { return isTrolleyBatteryTutInitiated() && tutorialStepIndex == step; }

  void CompleteStepVisual();
  // An order also counts for the services tab.
  void BatteryOrderVisualCompleted();
  void SkipTutorial();
  // Points at a delivered battery box, if it is the one that the tutorial waits for.
  void ShowPickHint(Object* box, Vec3 spawnPoint);
  void InitializeStepVisual();
  // Without a trolley, takes the one in the world.
  void SettingPlaceBattery(Trolley* trolley);

  void SaveStep();
  TrolleyBatteryTutStep GetStepType() const { return tutorialStepIndex; }
  void SetType();

 private:
  void Start() override { Initialize(); }
  Object* HandOfStep() const;
  void HideStepHint();
};

}  // namespace Tillory::Quornfield
