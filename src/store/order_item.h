// One line of the cart.
#pragma once

#include <string>

namespace Tillory::Quornfield {

enum class OrderType;

struct OrderItem {
  // The product's ItemType, or a place in the catalogue's furniture list.
  int index = 0;
  // Boxes.
  int quantity = 1;
  OrderType orderType{};

  // From the catalogue, as it is now.
  const std::string& Name() const;
  const std::string& Icon() const;
  float Price() const;
};

}  // namespace Tillory::Quornfield
