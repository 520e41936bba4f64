// Spending money on the laptop, by touch. All but the first need the store screen to be open.
#pragma once

#include <string_view>
#include <vector>

#include "core/item_type.h"
#include "core/services_type.h"

namespace Tillory::Playtest {

class Driver;

void OpenLaptop(Driver& driver);
bool IsStoreOpen();
void CloseStore(Driver& driver);

// One box for each entry.
void OrderGoods(Driver& driver, const std::vector<Quornfield::ItemType>& boxes);
// By its place in the catalogue.
void OrderFurniture(Driver& driver, int index);
// `list` is "License", "Expansion", "StorageExpansion" or "CounterUpgrade"; `index` counts from 0.
void BuyGrowth(Driver& driver, std::string_view list, int index);
void BuyService(Driver& driver, Quornfield::ServicesType service);

}  // namespace Tillory::Playtest
