// One line of the cart.
#pragma once

namespace Tillory::Quornfield {

enum class OrderType;

struct OrderItem {
  // The product's ItemType, or a place in the catalogue's furniture list.
  int index = 0;
  // Boxes.
  int quantity = 1;
  OrderType orderType{};
};

}  // namespace Tillory::Quornfield
