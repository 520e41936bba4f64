/*
 * Lights up the object in view and tells the player what can be done with it. The BaseInteract
 * overloads lead to Interact or DeInteract, so a subclass may step in at either level. Interact
 * stores in InteractionSystem whether the action is possible, takes the colour from there, then
 * picks the toast's text by interactionType. GlideTo and StopGliding are a separate part: they
 * move the object with tweens and keep inMovingState in step.
 */
#include "player/interactable.h"

#include <optional>

#include "core/item_manager.h"
#include "customers/cashier_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hub/action_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "store/gate.h"
#include "store/price_tag.h"
#include "store/product_box.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

using Prompt = std::optional<LocalizationType>;

// A rack speaks of the goods in the player's hands.
Prompt RackPrompt() {
  // Empty hands, or hands with anything but a product box, give no prompt.
  const auto* box = InteractionSystem::Instance()->InteractionPicked.As<ProductBox>();
  if (!box) return std::nullopt;
  if (!box->ItemsAvailable()) return LocalizationType::ThrowBoxTrash;
  const RackType kind = ItemManager::Instance()->FindMeItem(box->type).rackType;
  // The parameter goes in here, before Interact sets the text. The key is built from the
  // enumerator's name, so renaming one also changes the key looked up.
  UIManager::Instance()->SetToastParameter("RACK", Localization::Translate("RackKind" + std::string(EnumName(kind))));
  return LocalizationType::PlaceProductRack;
}

Prompt PriceTagPrompt(const PriceTag& tag) {
  if (!tag.shelfProduct) return std::nullopt;
  return tag.shelfProduct->HaveItems() ? LocalizationType::AdjustPrice : LocalizationType::RemovePriceTag;
}

Prompt PromptFor(const Interactable& thing, bool isRightInteraction) {
  using enum LocalizationType;
  switch (thing.interactionType) {
    case InteractionType::Box:
      return InteractPickStock;
    case InteractionType::Rack:
      return RackPrompt();
    case InteractionType::PriceTag:
      // interactionType must agree with the object's class: a failed cast to a reference throws
      // std::bad_cast.
      return PriceTagPrompt(dynamic_cast<const PriceTag&>(thing));
    case InteractionType::CashCounter:
      return Checkout;
    case InteractionType::ShopGate:
      return dynamic_cast<const Gate&>(thing).isOpen ? CloseStore : OpenStore;
    case InteractionType::TrashBin:
      return DiscardBoxes;
    case InteractionType::Store:
      return UseLaptop;
    case InteractionType::Cashier:
      return CashierManager::Instance()->isAnyCashierHired() ? Prompt() : HireACashier;
    case InteractionType::BasketBall:
      return InteractPickBall;
    case InteractionType::ArcadeMachine:
      return TapToPlay;
    case InteractionType::Trolley:
      return isRightInteraction ? PickTrolley : FillBattery;
    default:
      return std::nullopt;
  }
}

}  // namespace

void Interactable::BaseInteract(bool status, bool isRightInteraction) {
  if (status) {
    Interact(isRightInteraction);
  } else {
    DeInteract();
  }
}

// Goes through the virtual two-argument form, so a subclass that overrides that one catches this
// call too.
void Interactable::BaseInteract(bool status) { BaseInteract(status, true); }

void Interactable::BaseInteract(Interactable* /*InteractionPicked*/) { Interact(true); }

void Interactable::Interact(bool isRightInteraction) {
  // Set before the colour is asked for, because CurrentInteractionColor reads this flag.
  InteractionSystem::Instance()->isPositiveInteraction = isRightInteraction;
  if (outline) {
    const Color color = InteractionSystem::Instance()->CurrentInteractionColor();
    outline->color = color;
    outline->SetEnabled(true);
    const auto& panel = UIManager::Instance()->actionPanelManager;
    panel->ActionOutLine->SetColor(color);
    panel->CrossHair->SetColor(color);
  }
  // Where the object names no prompt, the toast pops again with the text it already holds.
  UIManager& hub = *UIManager::Instance();
  if (const Prompt prompt = PromptFor(*this, isRightInteraction)) hub.SetToastText(*prompt);
  hub.PopInToastMsg(true);
}

void Interactable::DeInteract() {
  if (outline) outline->SetEnabled(false);
  UIManager::Instance()->PopOutToastMsg();
}

void Interactable::InteractRack() { UIManager::Instance()->ShowToast(LocalizationType::MoveFurniture, true); }

void Interactable::StopGliding() {
  Tween::StopAll(Owner());
  // GlideTo leaves this to its position tween's completion, so a glide cut short must lower the
  // flag here.
  inMovingState = false;
}

void Interactable::GlideTo(Vec3 localPosition, float seconds, Quat localRotation) {
  Tween::StopAll(Owner());
  inMovingState = true;
  Tween::LocalRotation(Owner(), localRotation, seconds);
  // Both tweens run for the same time, so one callback marks the end of the two.
  Tween::LocalPosition(Owner(), localPosition, seconds).OnComplete(this, [this] { inMovingState = false; });
}

}  // namespace Tillory::Quornfield
