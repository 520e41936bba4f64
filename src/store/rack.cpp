/*
 * Adds a rack's own steps to the shared lifting and placing of furniture: interaction with empty
 * hands leads to InteractRack if AlertSystem permits it, and the goods stay hidden from PickAsset
 * until PlaceAsset.
 */
#include "store/rack.h"

#include "hub/alert_system.h"
#include "player/furniture_interact.h"
#include "store/action_hand.h"
#include "store/box_manager.h"
#include "store/rack_box.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {

void Rack::BaseInteract(bool status) {
  if (!status || !HandsAreEmpty()) {
    Interactable::BaseInteract(status);
    return;
  }
  canHighlight = false;
  if (AlertSystem::Instance()->CanStartMoveRacks()) InteractRack();
}

void Rack::PickAsset() {
  ShopAsset::PickAsset();
  ToggleItems(false);
}

void Rack::PlaceAsset() {
  ShopAsset::PlaceAsset();
  interact->SafeAreaImagesColor(FurnitureInteract::kBlocked);
  ToggleItems(true);
}

// Only a new rack goes back into a crate, which is awaited and then brought to the hands. For one
// already owned the result is null and no box is made.
Task<Box*> Rack::CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) {
  if (!isNewAsset) co_return nullptr;
  co_return BringToHands(co_await BoxManager::Instance()->CreateAndReturnImmediateBox(this, startPos, startRot));
}

void Rack::AddData() { RackManager::Instance()->AddRackData(mainTransform); }

}  // namespace Tillory::Quornfield
