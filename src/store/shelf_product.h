// A sales shelf. It is free, stocked with one product, or empty but still reserved for its last product.
#pragma once

#include <vector>

#include "store/shelf.h"

namespace Tillory::Quornfield {

class PriceTag;
class RackProduction;

class ShelfProduct : public Shelf {
 public:
  Ref<PriceTag> priceTag;

  bool HaveItems() const { return indexPlacement > 0 && itemType != ItemType::None; }
  // Its position among its rack's shelves.
  int GetIndex() const;
  // The product belongs on this kind of rack.
  bool Sells(ItemType type) const;

  // On Success the shelf owns the item, which flies into the next slot.
  PlacementResult PlaceItem(ItemType type, Object* item);
  // The player takes the last item back; null when there is none. Follow up with RemoveItem() when the box took it,
  // or with ReturnObject() when it did not.
  Object* GetNextItem();
  void RemoveItem() { IsEmpty(); }
  void ReturnObject() { ++indexPlacement; }
  // A customer takes the last item, which stays where it is until they move it. Null when there is none.
  Object* GetItem();
  // Settles a shelf that has just lost its last item, and says whether it did.
  bool IsEmpty();
  // Ends the reservation of an empty shelf and hides its tag.
  void Free();

  // Restores saved stock, as much of it as fits.
  void SetData(int quantity, ItemType type);
  void ChangeItemStatus(bool show);

  using Interactable::BaseInteract;
  void BaseInteract(Interactable* InteractionPicked) override;

 protected:
  void OnEnable() override;

 private:
  void OnItemPriceChanged(ItemType type, float price);
  RackProduction& SalesRack() const;
  // Gives a shelf without items to the product, if it has a place for it.
  bool BeginStock(ItemType type);
  void Hold(Object* item);

  // Those below indexPlacement are on the shelf.
  std::vector<Ref<Object>> items;
};

}  // namespace Tillory::Quornfield
