/*
 * Tests how cashiers arrive, are hired, serve out their shift and go home, partly through taps and
 * script lines and partly through direct calls to the manager. Each test starts in an open shop.
 * `Interview` has to come before a hire, as it brings in a candidate and opens the talk; the crash
 * test then restarts the game to see what was saved.
 */
#include "customers/cashier.h"
#include "core/cashier_data.h"
#include "customers/cashier_manager.h"
#include "customers/shop_test.h"
#include "hub/ui_manager.h"

namespace Tillory::Quornfield {
namespace {

using namespace Playtest;

class Cashiers : public ShopTest {
 protected:
  void SetUp() override { OpenShop(); }

  static CashierManager& Manager() { return *CashierManager::Instance(); }

  Cashier* Interview() {
    Manager().OnCashierLicensePurchased.Raise();
    Play("until candidates >= 1");
    // The search result is dereferenced at once, which is why the script first waits for a
    // candidate.
    Cashier* candidate = *std::ranges::find(Manager().SpawnedCashiers(), CashierState::WaitingOnOfferPoint,
                                            [](const Cashier* cashier) { return cashier->currentState; });
    candidate->StartInterview();
    driver.Wait(1);
    return candidate;
  }
};

TEST_F(Cashiers, CandidatesComeOnlyWithTheServiceAndLeaveAfterTheHiringHours) {
  // Without the licence, a whole minute brings nobody.
  driver.Wait(60);
  EXPECT_TRUE(Manager().SpawnedCashiers().empty());
  const Cashier* candidate = Interview();
  driver.Tap("HiringClose");
  EXPECT_EQ(candidate->currentState, CashierState::WaitingOnOfferPoint);

  // Moves the last hour for arrivals to the present one, so the hiring time ends now.
  Manager().maxArrivingClockHour = UIManager::Instance()->clockHours;
  Await("everyone to go home", [] { return Manager().SpawnedCashiers().empty(); });
  // Each cashier borrows a route and gives it back on leaving: fewer than 3 would mean one was
  // lost, more that one came back twice.
  EXPECT_EQ(Manager().roadPointsDataSets.size(), 3u);
}

TEST_F(Cashiers, AHireThatCannotBeMadeCostsNothing) {
  Interview();
  const int energy = Prefs::UserEnergy();
  // The hire is refused for two reasons in turn, first for want of a counter, then of cash. Cash
  // is compared before it is set to 1, energy after both tries.
  Counter().canHaveCashier = false;
  driver.Tap("HireCashier");
  EXPECT_EQ(Prefs::UserCash(), 500);

  Counter().canHaveCashier = true;
  Prefs::SetUserCash(1);
  driver.Tap("HireCashier");
  EXPECT_EQ(Prefs::UserEnergy(), energy);
  EXPECT_FALSE(Manager().isAnyCashierHired());
}

TEST_F(Cashiers, AHireAndTheEndOfItsShiftBothSurviveACrash) {
  Interview();
  Play("tap HireCashier\ncrash\nbot start\nexpect cashiers == 1\nexpect cashiers.0.minutesLeft > 719");
  // Ends the shift at once; the crash that follows checks that the ended shift does not come back
  // from the save.
  Manager().HiredCashiers().front()->remainingShiftSeconds = 0;
  Play("until cashiers == 0\ncrash\nbot start\nexpect cashiers == 0");
}

TEST_F(Cashiers, SavedCashiersGetACounterEachAndReturnTheirRouteOnce) {
  AddCounter();
  AddCounter();
  constexpr auto kMoveable = static_cast<uint8_t>(CashCounterType::Moveable);
  // Two of the five rows find work. Ada and Bo take the two added counters, Spare then finds none
  // left, and Lost carries a type that no counter has.
  Manager().FetchSavedCashier({{"Spent", 0, 0, 0, 0},
                               {"Ada", 1, 0, 200, kMoveable},
                               {"Bo", 1, 9, 1, kMoveable},
                               {"Spare", 1, 1, 1, kMoveable},
                               {"Lost", 1, 1, 1, 77}});
  ASSERT_EQ(Manager().HiredCashiers().size(), 2u);
  EXPECT_TRUE(Counter(1).hasCashier && Counter(2).hasCashier && !Counter(0).hasCashier);
  EXPECT_EQ(Manager().HiredCashiers()[0]->skinIndex, 0);
  EXPECT_EQ(Manager().HiredCashiers()[0]->remainingShiftSeconds, 31);

  Customers().buyerAiRoadPointsDataSets = Customers().strollersAiRoadPointsDataSet;
  Await("both to go home", [] { return Manager().SpawnedCashiers().empty(); });
  EXPECT_EQ(Manager().roadPointsDataSets.size(), 3u);
}

TEST_F(Cashiers, ACashierAtWorkLeavesThePlayerFreeToLeaveAnotherCounter) {
  AddCounter();
  Manager().FetchSavedCashier({{"Ada", 500, 0, 0, static_cast<uint8_t>(CashCounterType::Moveable)}});
  TakeCounter(driver, Counter().Owner());
  // A cashier busy elsewhere must not block the player's own way out.
  Play("until served >= 1\ntap LeaveCounter\nexpect atCounter == false");
}

}  // namespace

}  // namespace Tillory::Quornfield
