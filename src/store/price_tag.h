// The tag on a sales shelf. A tap sets the product's price, or removes the tag from an empty shelf.
#pragma once

#include "core/item_type.h"
#include "store/tappable.h"

namespace Tillory::Quornfield {

class ShelfLabel;
class ShelfProduct;

class PriceTag : public Tappable {
 public:
  ItemType itemType = ItemType::None;
  Ref<ShelfProduct> shelfProduct;
  // The price and the product's picture.
  Ref<ShelfLabel> label;

  // Shows the tag, with the product's picture and present price.
  void ShowProduct(ItemType type);
  void ShowPrice(float price);
  void ShowSoldOut();
  // Blanks and hides the tag. To free its shelf too, call ShelfProduct::Free.
  void Clear();

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;

 protected:
  void Start() override;
  void OnTapped() override;
};

}  // namespace Tillory::Quornfield
