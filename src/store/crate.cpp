/*
 * Keeps a crate and its first child on the same layer, and swaps an opened crate for its asset.
 * The crate leaves BoxManager before it is destroyed, so no removed box stays listed there.
 */
#include "store/crate.h"

#include "core/layers.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "store/box_manager.h"
#include "store/shop_asset.h"

namespace Tillory::Quornfield {

void Crate::ApplyHoldingLayer(int layer) {
  // While the crate is being dumped, its layer stays as it is.
  if (isDumping) return;
  Owner()->SetLayer(Layers::HeldOrResting(layer));
  if (Owner()->ChildCount() > 0) Owner()->Child(0)->SetLayer(Layers::HeldOrResting(layer));
}

void Crate::DeInteract() {
  Interactable::DeInteract();
  UIManager::Instance()->HideIteminBoxText();
}

void Crate::HandOver(ShopAsset* asset, const std::function<void()>& picked) {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  if (!asset) {
    interaction.OnUnpackFailed.Raise();
    return;
  }
  asset->mainTransform->SetPosition(Flat(Owner()->Position()));
  // PickUpClicked takes no argument, so the asset has to be in view before the call.
  interaction.InteractionInView = asset;
  interaction.PickUpClicked();
  if (picked) picked();
  BoxManager::Instance()->RemoveBox(this);
  Owner()->Destroy();
}

}  // namespace Tillory::Quornfield
