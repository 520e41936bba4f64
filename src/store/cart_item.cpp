/*
 * Shows a cart line, and turns a step into a changed or removed line in CartSystem. The view keeps
 * no line of its own but fetches a fresh copy by its place at each step.
 */
#include "store/cart_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/money_text.h"
#include "store/cart_system.h"

namespace Tillory::Quornfield {

void CartItem::Show(const OrderItem& line) {
  icon->SetSprite(line.Icon());
  itemNameTxt->SetTerm(line.Name());
  itemCountTxt->SetText(std::to_string(line.quantity));
  itemTotalPriceText->SetText(PriceText(line.Price()));
}

void CartItem::Step(int boxes) {
  CartSystem& cart = *CartSystem::Instance();
  cart.PlayTapSound();
  const int position = Owner()->SiblingIndex();
  OrderItem line = cart.GetOrderItemFromCart(position);
  // Only the upper end is capped, so that 1 - 1 = 0 gets through to the removal below.
  line.quantity = std::min(line.quantity + boxes, cart.maxItemCount);
  if (line.quantity > 0) {
    cart.UpdateOrderItemIntoCart(line);
  } else {
    cart.RemoveItemFromCart(position);
  }
}

}  // namespace Tillory::Quornfield
