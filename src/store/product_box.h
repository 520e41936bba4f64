// The box of one product, which the player unpacks onto a shelf and can fill again from it.
#pragma once

#include "core/item_type.h"
#include "store/placement_result.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {

class ProductBox : public StockBox {
 public:
  ItemType type = ItemType::None;

  ItemType GetItemType() const { return type; }
  // A full box, as delivered.
  void SetBox(ItemType itemType);
  void SetBox(ItemType itemType, int quantity, bool open);

  HandOut GetNextItem() override;
  // Takes an item back from a shelf.
  PlacementResult PlaceItem(ItemType itemType, Object* item);

  using Box::OnBoxOpenClose;
  void OnBoxOpenClose(Interactable* InteractionInView) override;
  void Interact(bool isRightInteraction) override;

 private:
  Object* MakeItem() override;

  // An item has left since the last save.
  bool needUpdate = false;
};

// How a unit of this product lies in its slot: loose produce any way round, everything else facing front.
Quat RestingRotation(ItemType type);

}  // namespace Tillory::Quornfield
