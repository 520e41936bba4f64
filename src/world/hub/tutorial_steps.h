// The tutorial's steps as content/tutorial.json describes them.
#pragma once

#include <vector>

#include "engine/io/describe.h"
#include "hub/alert_name.h"
#include "hub/localization_type.h"

namespace Tillory::Quornfield {

// What a step puts on the screen beside its bubble.
TILLORY_ENUM(StepCue, None, NextButton, LookSwipe, MoveSwipe)
// What a step points at in the world.
TILLORY_ENUM(StepTarget, None, FreeBox, FruitRack, TrashBin, PriceTag, ShopDoor, CashCounter, Laptop, DeliveryBay)

struct TutorialStepData {
  AlertName alertName{};
  AlertType alertType{};
  LocalizationType localization{};
  StepTarget target{};
  StepCue cue{};
};
TILLORY_RECORD(TutorialStepData, alertName, alertType, localization, target, cue)

struct ShopAlertsDataSO {
  std::vector<TutorialStepData> ShopAlerts;

  // Throws FormatError for steps that are out of order or lack their wording.
  static ShopAlertsDataSO Load();
};
TILLORY_RECORD(ShopAlertsDataSO, ShopAlerts)

}  // namespace Tillory::Quornfield
