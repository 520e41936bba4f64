/*
 * Keeps the shop going as a loop of single chores. KeepShop calls TendShop until the day count has
 * risen far enough; each call clears pop-ups, has NextChore read the game's state and return a
 * function, and runs that function. No chore is remembered between rounds, so one that broke off
 * is chosen again if the state still asks for it. An open price panel or store is dealt with
 * first, then a begun sale, then work on the floor, and customers not yet started on come last.
 */
#include "playtest/shopkeeper.h"

#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/base/time.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "playtest/buying.h"
#include "playtest/driver.h"
#include "playtest/pop_ups.h"
#include "playtest/serving.h"
#include "playtest/shopping_list.h"
#include "playtest/starting.h"
#include "playtest/stocking.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/box_manager.h"
#include "store/gate.h"
#include "store/order_system.h"
#include "store/price_tag.h"
#include "store/product_box.h"
#include "store/rack_box.h"
#include "store/shelf_product.h"
#include "store/shop_manager.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kPatienceSeconds = 15;
constexpr float kIdleSeconds = 0.5f;
// Three times a working day.
constexpr double kLongestDaySeconds = 1260;
// A delivery that is higher than this is still falling.
constexpr float kHighestBox = 1.8f;

using Chore = std::function<void(Driver&)>;

bool DayIsOver() { return UIManager::Instance()->_dayEnded; }

// Game time stands still during a full-screen ad.
float SecondsStopped() { return Time::RealNow() - Time::Now(); }

void PutRackSomewhere(Driver& driver) {
  for (const FloorPlan::Spot& spot : FreeRackSpots()) {
    if (PlaceFurniture(driver, spot)) return;
  }
  Fail("the new rack fits nowhere");
}

// What is held decides the chore: anything but a product box is taken for a rack, an empty box is
// binned, and goods go to the shelf that ShelfFor finds or, without one, are thrown.
Chore EmptyTheHands(Interactable* held) {
  const auto* goods = dynamic_cast<ProductBox*>(held);
  if (!goods) return PutRackSomewhere;
  if (!goods->ItemsAvailable()) return BinBox;
  const ShelfProduct* shelf = ShelfFor(goods->type);
  if (!shelf) return [](Driver& driver) { driver.Tap("ThrowButton"); };
  return [shelf](Driver& driver) { StockShelf(driver, shelf->Owner()); };
}

// The top of a pile first.
Object* BoxToFetch() {
  Object* best = nullptr;
  for (const auto& box : BoxManager::Instance()->boxesWeHave) {
    const auto* goods = box.As<ProductBox>();
    // An empty box is wanted so that it can be binned, goods only when there is a shelf for them,
    // and a rack only when there is a free spot. Otherwise the bot would pick up something it
    // cannot put away.
    const bool wanted =
        goods ? !goods->ItemsAvailable() || ShelfFor(goods->type) : box.As<RackBox>() && !FreeRackSpots().empty();
    const float height = box->Owner()->Position().y;
    if (wanted && height < kHighestBox && (!best || height > best->Position().y)) best = box->Owner();
  }
  return best;
}

Object* TagToPrice() {
  for (const ShelfProduct* shelf : SalesShelves()) {
    // A sale price of 0 counts as not yet set; empty shelves are passed over.
    if (shelf->HaveItems() && ItemManager::Instance()->FindMeItemActualSalePrice(shelf->itemType) == 0) {
      return shelf->priceTag->Owner();
    }
  }
  return nullptr;
}

void Invest(Driver& driver, Investment investment) {
  if (investment.kind == Investment::kRack) return OrderFurniture(driver, investment.index);
  BuyGrowth(driver, investment.kind == Investment::kLicense ? "License" : "Expansion", investment.index);
}

void VisitLaptop(Driver& driver, Spending spending) {
  OpenLaptop(driver);
  if (const std::vector<ItemType> boxes = GoodsToOrder(spending); !boxes.empty()) OrderGoods(driver, boxes);
  if (const std::optional<Investment> investment = NextInvestment(spending)) Invest(driver, *investment);
  CloseStore(driver);
}

// What there is to do away from the counter.
Chore ChoreOnTheFloor(Spending spending) {
  if (Interactable* held = InteractionSystem::Instance()->InteractionPicked) return EmptyTheHands(held);
  if (Object* tag = TagToPrice()) return [tag](Driver& driver) { OpenPricePanel(driver, tag); };
  if (UIManager::Instance()->clock.dayEndBtn->ActiveSelf()) return EndDay;
  // Once the day is over no box is fetched, nothing is ordered and the door is not opened, but
  // NextChore still serves customers.
  if (DayIsOver()) return {};
  if (Object* box = BoxToFetch()) return [box](Driver& driver) { PickUpBox(driver, box); };
  if (OrderSystem::Instance()->FirstLoaded() && (!GoodsToOrder(spending).empty() || NextInvestment(spending))) {
    return [spending](Driver& driver) { VisitLaptop(driver, spending); };
  }
  if (!ShopManager::Instance()->isOpened) return OpenDoor;
  return {};
}

Chore NextChore(Spending spending) {
  if (IsPricePanelOpen()) return SetMarketPrice;
  if (IsStoreOpen()) return CloseStore;
  Object* waiting = CounterWithCustomer();
  Chore chore = ChoreOnTheFloor(spending);
  if (IsAtCounter()) {
    // A sale with a bill is finished before any floor work, but a customer whose goods are still
    // unscanned waits while there is a chore on the floor.
    if (IsInMidSale() || (!chore && HasCustomerAtOwnCounter())) return ServeCustomer;
    if (chore || waiting) return LeaveCounter;
  }
  if (chore) return chore;
  if (waiting) return [waiting](Driver& driver) { TakeCounter(driver, waiting); };
  return [](Driver& driver) { driver.Wait(kIdleSeconds); };
}
}  // namespace

void OpenDoor(Driver& driver) {
  GoTo(driver, Find("ShopDoor"));
  // The door is looked at again after the walk, so the button is not tapped when the shop is
  // already open.
  if (!ShopManager::Instance()->isOpened) driver.Tap("ActionButton");
  driver.WaitUntil("the shop to open", kPatienceSeconds, [] { return ShopManager::Instance()->isOpened; });
}

void EndDay(Driver& driver) {
  const int today = Prefs::DayCount();
  driver.Tap("EndDay");
  driver.WaitUntil("the day's summary", kPatienceSeconds,
                   [&] { return driver.CanTap("NewDay") || driver.CanTap("BasicReward"); });
  driver.Tap(driver.CanTap("NewDay") ? "NewDay" : "BasicReward");
  driver.WaitUntil("the next day", kPatienceSeconds, [today] { return Prefs::DayCount() > today; });
  driver.Wait(2 * kIdleSeconds);
}

void TendShop(Driver& driver, Spending spending) {
  ClearPopUps(driver);
  // The difference between the clocks grows while game time stands still, so what matters is its
  // change over the chore: from 30 to 60 means 30 seconds stopped.
  const float stoppedBefore = SecondsStopped();
  try {
    NextChore(spending)(driver);
  } catch (const Failure&) {
    // Whatever came up in the middle of the chore is to blame, and the next round takes it up again.
    const bool hadAd = SecondsStopped() - stoppedBefore > 1;
    // ClearPopUps runs first so that a pop-up is closed even after an ad; the failure is passed on
    // only when neither explains it.
    if (!ClearPopUps(driver) && !hadAd) throw;
  }
}

void KeepShop(Driver& driver, int days) {
  StartGame(driver);
  if (!AlertSystem::Instance()->IsStepCompleted(AlertName::PickUpDelivery)) AlertSystem::Instance()->SkipAlerts();
  // The goal is fixed at the start: from day 4 with 2 days to play, the loop ends when the count
  // reaches 6.
  for (const int last = Prefs::DayCount() + days; Prefs::DayCount() < last;) {
    const int today = Prefs::DayCount();
    for (const double end = driver.Seconds() + kLongestDaySeconds; Prefs::DayCount() == today; TendShop(driver)) {
      if (driver.Seconds() > end) Fail("day {} does not end", today);
    }
  }
}

}  // namespace Tillory::Playtest
