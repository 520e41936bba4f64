/*
 * Fits StockBox to batteries by adding their recipe, count text, shelf handling and tutorial step
 * to what the base already does.
 */
#include "player/battery_box.h"

#include "core/item_manager.h"
#include "engine/scene/template.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"

namespace Tillory::Quornfield {

Object* BatteryBox::MakeItem() { return Instantiate(ItemManager::Instance()->GetBatteryData().Recipe(), contents); }

void BatteryBox::Interact(bool isRightInteraction) {
  StockBox::Interact(isRightInteraction);
  // The count is read after the base has acted, so the text shows what that action left.
  UIManager::Instance()->ShowMiscellaneousInBoxText(ItemManager::Instance()->GetBatteryData(), ItemsCount());
}

void BatteryBox::OnBoxOpenClose(Interactable* InteractionInView) {
  if (InteractionInView->interactionType != InteractionType::MiscellaneousShelf) return;
  InteractionInView->BaseInteract(isOpen);
  InteractionInView->canHighlight = isOpen;
  // Comes last, when the shelf already holds the new canHighlight.
  InteractionSystem::Instance()->TriggerInteractionInView(InteractionInView);
}

void BatteryBox::OnBoxPicked() {
  const auto& tutorial = TrolleyBatteryTutorial::Instance();
  // Being picked at another step leaves the tutorial alone.
  if (tutorial->IsAt(TrolleyBatteryTutStep::PickBattery)) tutorial->CompleteStepVisual();
  StockBox::OnBoxPicked();
}

}  // namespace Tillory::Quornfield
