/*
 * Keeps a price tag's label in step with its shelf and passes taps on to the interaction system.
 * ShowProduct sets the item type, text and picture and activates the object, while ShowPrice and
 * ShowSoldOut replace only the text by handing the label its present icon again. Clear drops the
 * picture, so a new product has to come through ShowProduct.
 */
#include "store/price_tag.h"

#include "core/extensions.h"
#include "core/item_manager.h"
#include "engine/render/texture.h"
#include "player/interaction_system.h"
#include "store/action_hand.h"
#include "store/shelf_label.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kNoPrice[] = "--";
}

void PriceTag::Start() {
  // A shelf assigned beforehand is kept; the parents are searched only when there is none.
  if (!shelfProduct) shelfProduct = Owner()->GetInParent<ShelfProduct>();
}

void PriceTag::ShowProduct(ItemType type) {
  const ItemManager& catalogue = *ItemManager::Instance();
  itemType = type;
  // Uses the sale price, not the FindMeItemPrice that a cart line is charged.
  label->Show(Extensions::ToPriceInDeviceCulture(catalogue.FindMeItemSalePrice(type)),
              Pictures::Get(catalogue.FindMeItemSprite(type)));
  Owner()->SetActive(true);
}

void PriceTag::ShowPrice(float price) { label->Show(Extensions::ToPriceInDeviceCulture(price), label->Icon()); }

void PriceTag::ShowSoldOut() { label->Show(kNoPrice, label->Icon()); }

void PriceTag::Clear() {
  itemType = ItemType::None;
  label->Show(kNoPrice, nullptr);
  Owner()->SetActive(false);
}

void PriceTag::BaseInteract(bool status) {
  Interactable::BaseInteract(status);
  if (status && HandsAreEmpty()) ShowActionHandDuring(AlertName::PriceAdjust);
}

// On a tap that ends on the tag, and never on a press: a look around that began over it removed the tag.
void PriceTag::OnTapped() { InteractionSystem::Instance()->PriceTagClicked(this, false); }

}  // namespace Tillory::Quornfield
