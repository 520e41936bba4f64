/*
 * Keeps a sales shelf's stock as a stack: PlaceItem and SetData push through BeginStock and Hold,
 * and the getters pop by lowering indexPlacement. While a layout is in use the shelf counts as
 * stocked, so BeginStock adds one to the rack's count and IsEmpty takes it off again. Selling out
 * leaves itemType set, which reserves the shelf until Free or until another product is placed.
 */
#include "store/shelf_product.h"

#include "core/item_manager.h"
#include "engine/base/log.h"
#include "store/action_hand.h"
#include "store/arc_flight.h"
#include "store/price_tag.h"
#include "store/product_box.h"
#include "store/rack_production.h"

namespace Tillory::Quornfield {

void ShelfProduct::OnEnable() {
  Listen(ItemManager::Instance()->OnItemPriceChanged, &ShelfProduct::OnItemPriceChanged);
}

// The cast is unchecked: `rack` must refer to a RackProduction.
RackProduction& ShelfProduct::SalesRack() const { return static_cast<RackProduction&>(*rack); }

int ShelfProduct::GetIndex() const { return SalesRack().FindShelfIndex(this); }

bool ShelfProduct::Sells(ItemType type) const {
  return ItemManager::Instance()->FindMeItem(type).rackType == GetRackType();
}

PlacementResult ShelfProduct::PlaceItem(ItemType type, Object* item) {
  // An empty shelf, even one reserved for another product, is handed to the new type here. The
  // mismatch test below can therefore fail only on a shelf that holds items.
  if (!HaveItems() && !BeginStock(type)) return PlacementResult::RackNotSupported;
  if (type != itemType) return PlacementResult::ProductNotSame;
  const std::optional<Vec3> slot = Layout().FindPlacement(indexPlacement);
  if (!slot) return PlacementResult::NoSpaceAvailable;

  // Counted before the flight starts, so an item placed meanwhile gets the next slot.
  Hold(item);
  StartRoutine(MoveObjectOnCurve(item, StackedAt(*slot, *item), RestingRotation(type)));
  return PlacementResult::Success;
}

void ShelfProduct::SetData(int quantity, ItemType type) {
  // A saved product that this kind of rack does not sell is left out too: no shelf of ours would have taken it.
  if (!Sells(type) || FindLayout(ItemManager::Instance()->FindMeItemStorage(type)) == kNoLayout) {
    Log::Warning("Skipped saved stock: a {} has no place for {}.", EnumName(GetRackType()), EnumName(type));
    return;
  }
  if (quantity <= 0) {
    // Reserved for its product, with no stock: the rack does not count it.
    itemType = type;
    priceTag->ShowProduct(type);
    priceTag->ShowSoldOut();
    return;
  }
  // Cannot refuse: the test at the top checked the same two conditions.
  BeginStock(type);
  for (const Vec3& slot : Layout().placements) {
    // With three slots, a quantity of 5 restores three items and a quantity of 2 stops after two.
    if (indexPlacement >= quantity) break;
    Object* item = ItemManager::Instance()->FindMeProduct(type);
    Hold(item);
    item->SetLocalPose(StackedAt(slot, *item), RestingRotation(type));
    item->SetLocalScale(1);
  }
  // Takes the shelf off the rack's count again if the layout had no slots; otherwise it changes
  // nothing.
  IsEmpty();
}

bool ShelfProduct::BeginStock(ItemType type) {
  const int layout = FindLayout(ItemManager::Instance()->FindMeItemStorage(type));
  if (!Sells(type) || layout == kNoLayout) return false;

  itemType = type;
  indexOrientation = layout;
  priceTag->ShowProduct(type);
  SalesRack().SetItemsWeHave(SalesRack().ItemsWeHave() + 1);
  return true;
}

void ShelfProduct::Hold(Object* item) {
  // Taken items leave their references above indexPlacement, and resizing drops them. With three
  // items and one taken, the index is 2: the list shrinks to two, and the new item lands at
  // position 2.
  items.resize(indexPlacement++);
  items.emplace_back(item);
  item->SetParent(stock);
}

// Leaves the reference, the rack's count and the tag alone, so ReturnObject can undo this by
// raising the index.
Object* ShelfProduct::GetNextItem() { return HaveItems() ? items[--indexPlacement].Get() : nullptr; }

Object* ShelfProduct::GetItem() {
  Object* item = GetNextItem();
  IsEmpty();
  return item;
}

bool ShelfProduct::IsEmpty() {
  // The layout test lets a repeated call do nothing, so the rack's count drops once per emptying.
  if (indexPlacement > 0 || indexOrientation == kNoLayout) return false;
  indexOrientation = kNoLayout;
  SalesRack().SetItemsWeHave(SalesRack().ItemsWeHave() - 1);
  priceTag->ShowSoldOut();
  return true;
}

void ShelfProduct::Free() {
  itemType = ItemType::None;
  priceTag->Clear();
}

void ShelfProduct::OnItemPriceChanged(ItemType type, float price) {
  if (type == itemType && HaveItems()) priceTag->ShowPrice(price);
}

void ShelfProduct::ChangeItemStatus(bool show) {
  stock->SetActive(show);
  priceTag->Owner()->SetActive(show && itemType != ItemType::None);
}

void ShelfProduct::BaseInteract(Interactable* InteractionPicked) {
  const auto* box = dynamic_cast<ProductBox*>(InteractionPicked);
  if (!box || !box->isOpen) {
    canHighlight = false;
  } else if (Sells(box->type)) {
    rack->BaseInteract(true);
    ShowActionHandDuring(AlertName::ProductPlace);
  } else {
    rack->BaseInteract(true, false);
  }
}

}  // namespace Tillory::Quornfield
