#include "hub/action_panel_manager.h"

#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "hub/controls_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/ui_canvas_controller_input.h"
#include "store/product_box.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kOutlineFadeSeconds = 0.1f;

// The finer ways of handling a box wait until the player has met a closed one.
bool KnowsBoxes() { return Preferences::HasKey("FirstTimeBoxOpen"); }
}  // namespace

ActionPanelManager* ActionPanelManager::Instance() {
  return UIManager::Instance() ? UIManager::Instance()->actionPanelManager.Get() : nullptr;
}

void ActionPanelManager::OnInteractionInView(const InteractionProperties& properties) {
  ShowHighlight(properties.canHighlight && properties.hasInteraction);
  if (!properties.isHolding) {
    HideCarryButtons();
    OpenButton->SetActive(false);
    CloseButton->SetActive(false);
    return;
  }
  ShowCarryButtons(properties);
  ShowLidButtons(properties);
}

void ActionPanelManager::ShowHighlight(bool highlighted) {
  CrossHair->SetColor(highlighted ? InteractionSystem::Instance()->CurrentInteractionColor() : kWhite);
  Tween::StopAll(ActionOutLine);
  UITween::Alpha(ActionOutLine, highlighted ? 1 : 0, kOutlineFadeSeconds);
}

void ActionPanelManager::HideCarryButtons() {
  for (Object* button : {PutBackButton, BoxPlaceButton, ThrowButton}) button->SetActive(false);
}

void ActionPanelManager::ShowCarryButtons(const InteractionProperties& properties) {
  using enum InteractionType;
  const InteractionType type = properties.interactionType;
  const InteractionSystem& interaction = *InteractionSystem::Instance();
  if (type == Trolley || properties.isTrolleyInHand) {
    // Left up once the last box is gone, the button would throw nothing. Only the report about the held trolley
    // itself tells what it carries.
    if (!properties.hasInteraction) ThrowButton->SetActive(properties.trolleyHasBoxes);
    return;
  }
  if (type == Rack || type == CashCounter || type == SpecialFurniture) return HideCarryButtons();

  // While a box is being set down neither button can do anything, and a button that does nothing when tapped
  // leaves the player tapping on: the box panel's own place and cancel buttons stand in for them.
  const bool placingBox = UIManager::Instance()->sBPBox->ActiveInHierarchy();
  PutBackButton->SetActive(interaction.InteractionPicked.As<ProductBox>() && KnowsBoxes() && !placingBox);
  if (type == BasketBall) return;
  BoxPlaceButton->SetActive(KnowsBoxes() && !placingBox);
  ThrowButton->SetActive(!placingBox);
}

void ActionPanelManager::ShowLidButtons(const InteractionProperties& properties) {
  (properties.isOpen ? OpenButton : CloseButton)->SetActive(false);
  if (properties.isCloseable) (properties.isOpen ? CloseButton : OpenButton)->SetActive(true);
}

void ActionPanelManager::OnUITrolleyClickedAction(bool status) {
  jumpButton->SetActive(!status);
  trolleyExitButton->SetActive(status);
}

void ActionPanelManager::SetThrowButton(bool status) { ThrowButton->SetActive(status); }

void ActionPanelManager::DoJump(bool status) {
  ControlsPanelManager::Instance()->uiCanvasControllerInput->VirtualJumpInput(status);
}

void ActionPanelManager::ToggleSettingPanel(bool status) { UIManager::Instance()->OnToggleSettings.Raise(status); }

void ActionPanelManager::OpenShopPanel() { UIManager::Instance()->shopPanelManager->OpenShopPanel(); }

}  // namespace Tillory::Quornfield
