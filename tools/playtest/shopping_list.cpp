/*
 * Decides what to buy from the game's present state, without buying anything. GoodsToOrder picks
 * one product and a number of boxes by setting TakeStock's count of units and free shelves against
 * the cash. NextInvestment picks a licence, a rack or an expansion, weighing the shelves that
 * licensed products need against those the shop has. An empty answer means not now, as when cash
 * is short or an order is pending, and the question can be asked again later.
 */
#include "playtest/shopping_list.h"

#include <map>

#include "core/item_manager.h"
#include "core/order_type.h"
#include "core/prefs.h"
#include "playtest/stocking.h"
#include "store/box_manager.h"
#include "store/order_system.h"
#include "store/product_box.h"
#include "store/rack_box.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr int kMostBoxesAnOrder = 3;
constexpr int kLowStockUnits = 12;
constexpr float kCashForStock = 25;
// The shop that the player is given.
constexpr int kFirstRacks = 3;

const ItemManager& Catalogue() { return *ItemManager::Instance(); }

std::vector<const Item*> LicensedProducts() {
  std::vector<const Item*> products;
  const std::vector<Item>& items = Catalogue().product->items;
  for (int i = 0; i < std::ssize(items); ++i) {
    if (Catalogue().FindMeUnlockItem(i)) products.push_back(&items[i]);
  }
  return products;
}

// What is on the shelves or in boxes, and the shelves that are left for more.
struct Supply {
  std::map<ItemType, int> units;
  std::map<RackType, int> freeShelves;

  void Add(ItemType product, int count) {
    units[product] += count;
    // A box of goods claims a shelf before it is unpacked: with 4 shelves, 2 of them filled, and 1
    // such box, 1 is free. More boxes than shelves make the count negative.
    --freeShelves[Catalogue().FindMeItem(product).rackType];
  }
};

Supply TakeStock() {
  Supply supply;
  for (const ShelfProduct* shelf : SalesShelves()) {
    ++supply.freeShelves[shelf->GetRackType()];
    if (shelf->HaveItems()) supply.Add(shelf->itemType, shelf->ItemCount());
  }
  for (const auto& box : BoxManager::Instance()->boxesWeHave) {
    if (const auto* goods = box.As<ProductBox>(); goods && goods->ItemsAvailable())
      supply.Add(goods->type, goods->ItemsCount());
  }
  return supply;
}

bool IsRackOnItsWay() {
  const auto isRack = [](const OrderItemAsync& entry) {
    return !entry.delivered && entry.type == OrderType::Furniture;
  };
  return std::ranges::any_of(OrderSystem::Instance()->Entries(), isRack) ||
         std::ranges::any_of(BoxManager::Instance()->boxesWeHave, &Ref<Box>::As<RackBox>);
}

// The kind of rack that has the fewest shelves for its products, and how many it is short.
std::pair<RackType, int> GreatestShortage() {
  std::map<RackType, int> shortage;
  // Each licensed product asks for one shelf of its rack type and each sales shelf meets one such
  // need, so 5 products against 4 shelves leave a shortage of 1.
  for (const Item* item : LicensedProducts()) ++shortage[item->rackType];
  for (const ShelfProduct* shelf : SalesShelves()) --shortage[shelf->GetRackType()];
  return *std::ranges::max_element(shortage, {}, [](const auto& entry) { return entry.second; });
}

std::optional<Investment> IfAffordable(Investment::Kind kind, int index, float price) {
  // A price of 100 needs at least 125 in cash.
  if (Prefs::UserCash() < price + kCashForStock) return std::nullopt;
  return Investment{kind, index};
}

std::optional<Investment> NextOf(Investment::Kind kind, const std::vector<License>& list) {
  // Only the first unpurchased entry is considered: if its level or price is out of reach, a later
  // one is not offered instead.
  const auto next = std::ranges::find(list, false, &License::purchased);
  if (next == list.end() || next->level > Prefs::UserLevel()) return std::nullopt;
  return IfAffordable(kind, static_cast<int>(next - list.begin()), next->price);
}
}  // namespace

std::vector<ItemType> GoodsToOrder(Spending spending) {
  // Every line that is waiting makes the next one slower, while more boxes on one line cost little time.
  if (OrderSystem::Instance()->QueueItems() > 0) return {};
  Supply supply = TakeStock();
  int unitsInStock = 0;
  for (const auto& [product, units] : supply.units) unitsInStock += units;
  if (spending == Spending::SavingUp && unitsInStock > kLowStockUnits) return {};
  const auto mostBoxes = [&](const Item* item) {
    const auto affordable = static_cast<int>(Prefs::UserCash() / Catalogue().FindMeItemPrice(item->itemType));
    // With 50 in cash, a price of 20 and 5 free shelves this gives 2 boxes. It can be 0 or
    // negative, so the result is tested before it is used as a count.
    return std::min({kMostBoxesAnOrder, supply.freeShelves[item->rackType], affordable});
  };
  const Item* scarcest = nullptr;
  for (const Item* item : LicensedProducts()) {
    // The <= gives ties to the later product in the catalogue, and a product without stock reads
    // as 0 units.
    if (mostBoxes(item) > 0 && (!scarcest || supply.units[item->itemType] <= supply.units[scarcest->itemType])) {
      scarcest = item;
    }
  }
  return scarcest ? std::vector(mostBoxes(scarcest), scarcest->itemType) : std::vector<ItemType>{};
}

std::optional<Investment> NextInvestment(Spending spending) {
  if (spending == Spending::SavingUp) return std::nullopt;
  const ShopData& shop = Catalogue().shop->shop;
  // Until the second licence is owned no rack or expansion is offered, even when the licence
  // cannot be had yet.
  if (!shop.licenses.at(1).purchased) return NextOf(Investment::kLicense, shop.licenses);
  if (IsRackOnItsWay()) return std::nullopt;
  if (FreeRackSpots().empty()) return NextOf(Investment::kExpansion, shop.expansions);

  const auto [rackType, shelvesShort] = GreatestShortage();
  // A further licence waits until no rack type is short of shelves and the shop has more than 3
  // racks; until then a rack comes first.
  if (shelvesShort <= 0 && RackManager::Instance()->RackCount() > kFirstRacks) {
    return NextOf(Investment::kLicense, shop.licenses);
  }
  const int index = Catalogue().FindMeItemIndex(rackType, VariationType::Single, DesignType::Default);
  return IfAffordable(Investment::kRack, index, Catalogue().FindMeFurniturePrice(index));
}

}  // namespace Tillory::Playtest
