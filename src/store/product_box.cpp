/*
 * Holds units of one product and passes them between the box and shelves. SetBox fixes the product
 * before filling, since IsProduce and MakeItem read it from the member. GetNextItem hands units
 * out and PlaceItem takes them back, while OnBoxOpenClose adapts the shelf in view to the box's
 * new state.
 */
#include "store/product_box.h"

#include "core/item_manager.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

bool IsProduce(ItemType type) { return ItemManager::Instance()->FindMeItem(type).rackType == RackType::VegetableRack; }

}  // namespace

// Produce, meaning goods whose rack type is VegetableRack, gets a random whole-degree turn about
// the vertical axis; everything else gets the identity rotation.
Quat RestingRotation(ItemType type) {
  return IsProduce(type) ? Euler(0, static_cast<float>(Random::Range(0, 360)), 0) : Quat();
}

// A delivered box is full, and open only when its template is.
void ProductBox::SetBox(ItemType itemType) {
  type = itemType;
  Fill(Capacity(), isOpen);
  OnContentSet.Raise(ItemManager::Instance()->FindMeItemSprite(type));
}

void ProductBox::SetBox(ItemType itemType, int quantity, bool open) {
  type = itemType;
  // Produce is opened even when the caller passes false.
  Fill(quantity, open || IsProduce(type));
  OnContentSet.Raise(ItemManager::Instance()->FindMeItemSprite(type));
}

Object* ProductBox::MakeItem() {
  Object* item = Instantiate(ItemManager::Instance()->FindMeItem(type).Recipe(), contents);
  item->SetLocalRotation(RestingRotation(type));
  return item;
}

StockBox::HandOut ProductBox::GetNextItem() {
  // Racks are saved once per emptying, not per unit. If three calls empty the box, each of them
  // sets needUpdate, the fourth finds nothing, clears it and saves, and a fifth saves nothing.
  if (ItemsAvailable()) {
    needUpdate = true;
  } else if (std::exchange(needUpdate, false)) {
    RackManager::Instance()->SaveRack(false, true);
  }
  return StockBox::GetNextItem();
}

PlacementResult ProductBox::PlaceItem(ItemType itemType, Object* item) {
  // Tested before the item is touched, so goods of another type are refused even when there is
  // room.
  if (itemType != type) return PlacementResult::ProductNotSame;
  return TakeBack(item) ? PlacementResult::Success : PlacementResult::NoSpaceAvailable;
}

// Needs a non-null argument: the cast merely yields null for anything that is no shelf, and the
// last branch then uses the pointer itself.
void ProductBox::OnBoxOpenClose(Interactable* InteractionInView) {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  auto* shelf = dynamic_cast<ShelfProduct*>(InteractionInView);
  if (shelf && isOpen) {
    // Cleared when the box was closed: the shelf in view offered no placing until the player looked away.
    shelf->canHighlight = true;
    shelf->BaseInteract(true, shelf->Sells(type));
  } else if (shelf) {
    shelf->BaseInteract(false);
    shelf->canHighlight = false;
  } else {
    InteractionInView->BaseInteract(true);
  }
  interaction.TriggerInteractionInView(InteractionInView);
}

void ProductBox::Interact(bool isRightInteraction) {
  Interactable::Interact(isRightInteraction);
  UIManager::Instance()->ShowItemInBoxText(ItemManager::Instance()->FindMeItem(type), ItemsCount());
}

}  // namespace Tillory::Quornfield
