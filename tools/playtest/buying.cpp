/*
 * Turns each purchase into the taps a player would make: a page, a tab, the row's button and, for
 * goods and furniture, payment of the cart. Control names are put together from enum names and
 * indexes, so they have to match the names of the objects on the screen. Taps and waits throw when
 * the game does not respond in time.
 */
#include "playtest/buying.h"

#include "hub/shop_panel_manager.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/cart_system.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kPatienceSeconds = 5;
constexpr float kSettleSeconds = 0.5f;

void OpenTab(Driver& driver, std::string_view page, std::string_view tab) {
  driver.Tap(fmt::format("{}Button", page));
  driver.Tap(fmt::format("{}Tab", tab));
}

// An emptied cart is the sign of success; an order that leaves something in it fails after five
// seconds.
void PayForCart(Driver& driver) {
  driver.Tap("CartBuy");
  driver.WaitUntil("the order to be taken", kPatienceSeconds,
                   [] { return CartSystem::Instance()->OrdersInCart().empty(); });
}

void OpenGoodsTab(Driver& driver, std::string_view tab) {
  OpenTab(driver, "Goods", tab);
  // Leftovers would be paid for along with the new order.
  if (!CartSystem::Instance()->OrdersInCart().empty()) driver.Tap("CartClear");
}
}  // namespace

bool IsStoreOpen() { return ShopPanelManager::Instance()->IsOpen(); }

void OpenLaptop(Driver& driver) {
  GoTo(driver, Find("Laptop"));
  if (!IsStoreOpen()) driver.Tap("ActionButton");
  driver.WaitUntil("the store screen", kPatienceSeconds, IsStoreOpen);
  driver.Wait(kSettleSeconds);
}

void CloseStore(Driver& driver) {
  driver.Tap("StoreClose");
  driver.WaitUntil("the store screen to close", kPatienceSeconds, std::not_fn(IsStoreOpen));
  driver.Wait(kSettleSeconds);
}

void OrderGoods(Driver& driver, const std::vector<ItemType>& boxes) {
  OpenGoodsTab(driver, "Products");
  for (const ItemType product : boxes) driver.Tap(fmt::format("{}Row/AddToCart", EnumName(product)));
  PayForCart(driver);
}

void OrderFurniture(Driver& driver, int index) {
  OpenGoodsTab(driver, "Furniture");
  driver.Tap(fmt::format("Furniture{}Row/AddToCart", index));
  PayForCart(driver);
}

void BuyGrowth(Driver& driver, std::string_view list, int index) {
  OpenTab(driver, "Growth", list);
  // The controls count from 1: index 0 of "License" taps "License1/Buy".
  driver.Tap(fmt::format("{}{}/Buy", list, index + 1));
}

void BuyService(Driver& driver, ServicesType service) {
  driver.Tap("ServicesButton");
  driver.Tap(fmt::format("{}Service/Buy", EnumName(service)));
}

}  // namespace Tillory::Playtest
