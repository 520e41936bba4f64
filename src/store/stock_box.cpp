/*
 * Keeps the items of a box in fixed slots and hands them out from the front. `index` is the next
 * slot and at the same time the number of empty ones, so taking an item moves it up and giving one
 * back moves it down. The items are made at the first opening, from `index` on, which is why Fill
 * sets it before it opens the box.
 */
#include "store/stock_box.h"

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/io/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "store/arc_flight.h"
#include "store/box_manager.h"
#include "store/shelf_storage.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kFirstTimeBoxOpen[] = "FirstTimeBoxOpen";
}

void StockBox::Start() {
  if (isClosable) anim->SetFloat("SpeedMul", BoxManager::Instance()->animMultiplier);
}

void StockBox::Fill(int quantity, bool open) {
  // With 12 slots, a quantity of 5 gives 7, so slots 7 to 11 are full. A quantity of 20 counts as
  // 12, and -1 as 0.
  index = Capacity() - std::clamp(quantity, 0, Capacity());
  SetOpen(open);
}

void StockBox::OpenBox() {
  if (!isClosable) return;
  SetOpen(true);
  SoundManager::Instance()->PlaySound(SoundType::BoxOpening);
}

void StockBox::CloseBox() {
  if (isClosable) SetOpen(false);
}

void StockBox::SetOpen(bool open) {
  isOpen = open;
  // Closing keeps the items, so a second opening finds the list filled and makes no more.
  if (open && items.empty()) CreateItems();
  if (isClosable) anim->SetBool("Open", open);
}

void StockBox::CreateItems() {
  // Sized for all slots, with the leading ones left null, so that a slot has the same number here
  // and in itemPosition.
  items.resize(itemPosition.size());
  for (int slot = index; slot < Capacity(); ++slot) {
    items[slot] = MakeItem();
    items[slot]->SetLocalPosition(StackedAt(itemPosition[slot], *items[slot]));
    // The layer may have been applied before these items existed, so they catch up here.
    items[slot]->SetLayerRecursively(mask);
  }
}

StockBox::HandOut StockBox::GetNextItem() {
  // Also true for a box that has not been opened yet, as its list is still empty.
  if (index >= std::ssize(items)) {
    AdsCaller::Instance()->PlayAutoInterstitial(false);
    return {};
  }
  // The slot keeps its reference after the item leaves, so ReturnObject need only step back.
  Object* item = items[index++];
  BoxManager::Instance()->WeHaveChanged();
  return {item, !ItemsAvailable()};
}

bool StockBox::TakeBack(Object* item) {
  if (index == 0) return false;
  // With `index` at 4, the item goes into slot 3, which is then the next to be handed out. The box
  // must have been opened before, or at() throws.
  items.at(--index) = item;
  item->SetParent(contents);
  StartRoutine(MoveObjectOnCurve(item, StackedAt(itemPosition[index], *item), Quat()));
  return true;
}

void StockBox::AddShelf(ShelfStorage* shelf) { shelfInstance = shelf; }

void StockBox::ClearRackRef() {
  // A box that stands on no shelf has nothing to undo and is not added to the manager's list
  // again.
  if (!shelfInstance) return;
  shelfInstance->RemoveBox(this);
  shelfInstance = nullptr;
  BoxManager::Instance()->AddProductionBox(this);
}

void StockBox::OnBoxPicked() {
  LeaveTrolley();
  if (isClosable && !isOpen && !Preferences::HasKey(kFirstTimeBoxOpen)) {
    Preferences::SetInt(kFirstTimeBoxOpen, 1);
    UIManager::Instance()->BoxOpenTutorialHand->SetActive(true);
  }
  Box::OnBoxPicked();
}

void StockBox::ApplyHoldingLayer(int layer) {
  // Keeps the layer that the bin gave a box on its way in.
  if (isDumping) return;
  mask = layer;
  Owner()->SetLayerRecursively(layer);
}

void StockBox::ChangeMaterial(const MaterialPtr& material) {
  Box::ChangeMaterial(material);
  for (const auto& leaf : leaves) leaf->SetMaterial(material);
}

void StockBox::DeInteract() {
  Interactable::DeInteract();
  UIManager::Instance()->HideIteminBoxText();
}

}  // namespace Tillory::Quornfield
