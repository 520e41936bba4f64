// What a sensible shopkeeper would buy next.
#pragma once

#include <optional>
#include <vector>

#include "core/item_type.h"

namespace Tillory::Playtest {

// One who is saving up only keeps the shelves from running bare.
enum class Spending { Freely, SavingUp };

// One entry for each box: what empty shelves are waiting for, as far as the cash goes. Empty while an
// order is on its way.
std::vector<Quornfield::ItemType> GoodsToOrder(Spending spending);

struct Investment {
  enum Kind { kLicense, kRack, kExpansion };
  Kind kind = kLicense;
  // Its place in the catalogue.
  int index = 0;
};
// None until it can be had with cash to spare for stock.
std::optional<Investment> NextInvestment(Spending spending);

}  // namespace Tillory::Playtest
