/*
 * Moves the shop door between open and closed, keeping its own flag, the saved preference and
 * ShopManager's flag in step with the meshes. Start replays the saved state through the same path
 * as a click, only without lighting the outline.
 */
#include "store/gate.h"

#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/render/mesh_renderer.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "player/interaction_system.h"
#include "store/action_hand.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {

void Gate::Start() { ShopOpenClose(Prefs::ShopIsOpened(), true); }

void Gate::ShopOpenClose(bool open, bool disableOutline) {
  UIManager& hub = *UIManager::Instance();
  if (open && !hub.hasShopOpened && !hub._dayEnded) hub.StartDayTimer();

  // Read again after StartDayTimer may have run: opening goes through only if the flag is set by
  // now, while closing always does.
  if (hub.hasShopOpened || !open) {
    isOpen = open;
    Prefs::SetShopIsOpened(open);
    ShopManager::Instance()->isOpened = open;
    SoundManager::Instance()->PlaySound(SoundType::ShopOpenClosed, hapticForce::Light);
    OpenMesh->SetActive(open);
    CloseMesh->SetActive(!open);
  }

  // Otherwise the door that was just hidden would come back lit.
  if (outline) outline->SetEnabled(false);
  // Chosen by isOpen, not by the request, as a refused opening leaves the door as it was.
  outline = isOpen ? OpenOutline : CloseOutline;
  if (!disableOutline) Interact(true);
}

void Gate::ShopOpenCloseClicked() {
  ShopOpenClose(!isOpen, false);
  AdsCaller::Instance()->PlayAutoInterstitial(false);
}

void Gate::BaseInteract(bool status) {
  Interactable::BaseInteract(status);
  if (status && HandsAreEmpty()) ShowActionHandDuring(AlertName::StoreOpen);
}

// Opening is the welcome action; closing lights up as a warning.
void Gate::Interact(bool /*isRightInteraction*/) { Interactable::Interact(!isOpen); }

void Gate::OnTapped() { InteractionSystem::Instance()->ShopOpenCloseClicked(this, true); }

}  // namespace Tillory::Quornfield
