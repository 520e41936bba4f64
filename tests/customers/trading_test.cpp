/*
 * Runs the shop for days on end or through single mishaps, and checks that goods, money and
 * customers still add up. An Auditor watches from the driver's afterFrame callback, which has to
 * be cleared before the auditor is destroyed. The Trading tests disturb a rack, a counter or a
 * customer at a chosen moment; many then call CloseUp, which serves those still inside and checks
 * that no rack or counter counts anyone any more.
 */
#include "core/cashier_data.h"
#include "core/static_data_manager.h"
#include "customers/ai_manager.h"
#include "customers/cashier_manager.h"
#include "customers/shop_test.h"
#include "playtest/shopkeeper.h"
#include "playtest/stocking.h"
#include "playtest/walking.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

using namespace Playtest;

class ThreeDays : public testing::TestWithParam<int> {};

TEST_P(ThreeDays, EndWithTheBooksBalancedAndNobodyStuck) {
  const LogCapture log;
  // The parameter seeds the engine, so each instance plays a different run of the same three days.
  Driver driver({.engine = {.seed = static_cast<uint64_t>(GetParam())}});
  StartGame(driver);
  Auditor auditor;
  driver.afterFrame = [&] { auditor.Watch(); };
  KeepShop(driver, 3);
  // The auditor is destroyed before the driver, being declared after it, so the driver must not
  // keep a callback that refers to it.
  driver.afterFrame = {};

  auditor.ExpectBooksBalance();
  EXPECT_EQ(auditor.unitsCarriedOff, 0);
  EXPECT_EQ(auditor.customersServed, Prefs::CustomerProcessed());
  EXPECT_GT(auditor.customersServed, 60);
  EXPECT_GT(RackManager::Instance()->RackCount(), 3);
}
INSTANTIATE_TEST_SUITE_P(Seeds, ThreeDays, testing::Values(1, 2, 3));

class Trading : public ShopTest {
 protected:
  // The shop is opened first because that sets the cash and fills the racks, which the audit
  // should not see as changes.
  void SetUp() override {
    OpenShop();
    auditor.emplace();
    driver.afterFrame = [this] { auditor->Watch(); };
  }
  // The auditor belongs to this class and is gone before the driver in the base class, so the
  // callback has to go first.
  void TearDown() override { driver.afterFrame = {}; }

  // Shuts the door and serves those who are inside.
  void CloseUp() {
    ShopManager::Instance()->shopGate->ShopOpenClose(false, true);
    // The half-second wait is the loop's own step, so it also runs after a pass that finds nobody
    // at a counter. The deadline ends the loop if someone is stuck; the failed assertion leaves
    // CloseUp, but not the test that called it.
    for (const double end = driver.Seconds() + kPatience; Customers().HasCustomersInShop(); driver.Wait(0.5f)) {
      ASSERT_LT(driver.Seconds(), end);
      Object* counter = CounterWithCustomer();
      if (!counter) continue;
      TakeCounter(driver, counter);
      ServeCustomer(driver);
      LeaveCounter(driver);
    }
    for (const Rack* rack : RackManager::Instance()->allRacks) EXPECT_EQ(rack->customersOnRack, 0);
    for (const CashCounter* counter : CashCounterManager::Instance()->CashCounters())
      EXPECT_EQ(counter->waitingCustomers, 0);
  }

  // Lifts a rack just as a customer sets out for it.
  void LiftWhenWanted(Object* rack) {
    GoTo(driver, rack);
    // The player already stands at the rack when this wait begins. Nobody may be using the rack,
    // and its next visitor must still be more than 4 away, so that the lift catches the customer
    // on the way.
    Await("a customer bound for the rack", [&] {
      return rack->GetInChildren<Rack>()->customersOnRack == 0 &&
             std::ranges::any_of(Customers().CustomersInShop(), [&](const Customer* customer) {
               return customer->currentState == CustomerState::GoingToVisitRack &&
                      customer->CurrentDestinationTarget()->IsChildOf(rack) &&
                      customer->CurrentDistFromDestination() > 4;
             });
    });
    LiftFurniture(driver, rack);
  }

  static void Empty(const RackProduction& rack) {
    for (ShelfProduct* shelf : rack.shelves) {
      while (Object* unit = shelf->GetItem()) unit->Destroy();
    }
  }

  std::optional<Auditor> auditor;
};

TEST_F(Trading, ARackMovedAmongShoppersLosesNoGoods) {
  LiftWhenWanted(Find("SingleDryRack"));
  ASSERT_TRUE(PlaceFurniture(driver, FreeRackSpots().front()));
  CloseUp();
  auditor->ExpectBooksBalance();
  EXPECT_EQ(auditor->unitsCarriedOff, 0);
}

TEST_F(Trading, ARackSoldAmongShoppersSendsThemToTheNext) {
  Object* rack = Find("SingleDryRack");
  LiftWhenWanted(rack);
  Play("tap BuildSell\ntap SellConfirm");
  // The audit starts afresh after the sale of the rack, so the customers it counts as served are
  // those who were sent on.
  auditor.emplace();
  CloseUp();
  auditor->ExpectBooksBalance();
  EXPECT_GT(auditor->customersServed, 0);
}

TEST_F(Trading, ACustomerWhoEmptiedARackFinishesThereWhenAnotherIsSold) {
  const Customer* customer = AwaitCustomer(CustomerState::VisitingRack);
  Empty(*customer->CurrentDestinationTarget()->GetInParent<RackProduction>());
  // The event is raised by hand and no rack is really sold. The customer stands at an emptied rack
  // and must not be sent off by the news.
  RackManager::Instance()->OnRackDeleted.Raise();
  EXPECT_EQ(customer->currentState, CustomerState::VisitingRack);
  CloseUp();
}

TEST_F(Trading, OneWhoLeavesEmptyHandedIsNotCalledBackByASale) {
  Customer* customer = AwaitCustomer(CustomerState::GoingToVisitRack);
  customer->CurrentDestinationTarget()->GetInParent<RackProduction>()->SetItemsWeHave(0);
  Customers().AllExitTheShop();
  // A customer already on the way out must ignore the event, although it holds nothing and its
  // rack was empty.
  RackManager::Instance()->OnRackDeleted.Raise();
  EXPECT_EQ(customer->currentState, CustomerState::LeavingShop);
  Await("the customer to be parked", [&] { return customer->Parked(); });
}

TEST_F(Trading, CustomersTurnToAnotherCounterWhenTheirsIsLiftedAsTheyReachIt) {
  CashCounter& moveable = AddCounter();
  AI_Manager::Instance()->ScanPath();
  const Customer* customer = AwaitCustomer(CustomerState::GoingToCashCounter);
  ASSERT_EQ(customer->cashCounter.Get(), &moveable) << "the newest counter wins a tie";
  // A counter can be lifted while nobody queues at it, even with a customer on the way. That
  // customer finds out on arrival and then turns to the other counter. Once a queue has formed,
  // lifting is refused.
  ASSERT_TRUE(moveable.CanPick());
  moveable.PickAsset();
  driver.Step();
  EXPECT_EQ(customer->cashCounter.Get(), &moveable) << "it walks on to where the counter stood";
  Await("the turn to the other counter", [&] { return customer->cashCounter.Get() == &Counter(); });
  moveable.PlaceAsset();

  Await("a queue at the second counter", [&] { return moveable.HasCustomersInQueue(); });
  EXPECT_FALSE(moveable.CanPick());
  CloseUp();
  auditor->ExpectBooksBalance();
  EXPECT_EQ(auditor->unitsCarriedOff, 0);
}

TEST_F(Trading, WithoutACounterACustomerLeavesWithTheGoods) {
  const Customer* customer = AwaitCustomer(CustomerState::VisitingRack);
  // With no room at the counter the customer walks out with what it took. The auditor enters those
  // units as carried off, which is why the books still balance.
  Counter().MaxCustomerCapacity = 0;
  Await("the customer to be parked", [&] { return customer->Parked(); });
  EXPECT_GT(auditor->unitsCarriedOff, 0);
  auditor->ExpectBooksBalance();
}

TEST_F(Trading, NoMoreComeInThanTheQueueHoldsAtItsLevel) {
  // Nobody is served here, so the queue just grows from 3 to 5 to 7 as the level rises. The wait
  // after it fills gives one customer too many the time to come in.
  for (const auto& [level, places] : {std::pair{1, 3u}, {2, 5u}, {9, 7u}}) {
    CashCounterManager::Instance()->SetLevel(level);
    Await("a full queue", [&] { return Counter().waitingCustomers == static_cast<int>(places); });
    driver.Wait(15);
    EXPECT_EQ(Customers().CustomersInShop().size(), places);
  }
}

TEST_F(ShopTest, CustomersFindTheirWayRoundEveryKindOfRack) {
  Play("stage full-store");
  Prefs::SetUserCash(0);
  // The test itself serves nobody; the cashier handed in here does it while the time passes.
  CashierManager::Instance()->FetchSavedCashier({{"Ada", 999}});
  Auditor auditor;
  driver.afterFrame = [&] { auditor.Watch(); };
  driver.Wait(240);
  driver.afterFrame = {};
  auditor.ExpectBooksBalance();
  EXPECT_GT(auditor.customersServed, 15);
  EXPECT_EQ(auditor.unitsCarriedOff, 0);
}

// With frames of a binary fraction of a second the wait before the first buyer runs out at exactly nought.
TEST_F(ShopTest, BuyersComeInWhenTheirWaitEndsOnTheDot) {
  // This is set before the shop opens, so that the whole wait is counted in such frames.
  driver.frameSeconds = 1.0f / 64;
  OpenShop();
  AwaitCustomer(CustomerState::GoingInShop);
}

TEST_F(ShopTest, AReloadedWorldGetsAWalkGraph) {
  OpenShop();
  // The racks are saved first, so that the reloaded world has them again. A customer who then
  // reaches the counter has found a path through the new world.
  RackManager::Instance()->SaveRack(false, false);
  StaticDataManager::ReloadWorld();
  driver.Step(2);
  StartGame(driver);
  ShopManager::Instance()->shopGate->ShopOpenClose(true, true);
  AwaitCustomer(CustomerState::BeingProcessed);
}

}  // namespace

}  // namespace Tillory::Quornfield
