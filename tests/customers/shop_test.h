// The real game with full shelves and the door open.
#pragma once

#include <gmock/gmock.h>

#include "core/prefs.h"
#include "customers/auditor.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "engine/io/files.h"
#include "playtest/serving.h"
#include "playtest/starting.h"
#include "store/gate.h"
#include "store/rack_manager.h"
#include "store/shop_manager.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {

// Gives shop tests a stocked, open shop and ways to wait for customers. OpenShop is left to each
// test, so that one can first plant a save or change the frame length. Customers and Counter
// dereference the current managers, so a level has to be running before they are called.
class ShopTest : public GameTest {
 protected:
  static constexpr float kPatience = 120;

  void OpenShop() {
    Playtest::StageLevel(driver, 1);
    // Little enough for a float to hold every cent.
    Prefs::SetUserCash(500);
    RackManager::Instance()->FillRacks();
    ShopManager::Instance()->shopGate->ShopOpenClose(true, true);
  }

  static CustomerManager& Customers() { return *CustomerManager::Instance(); }
  // An index without a counter throws, because at() checks the range.
  static CashCounter& Counter(size_t index = 0) { return *CashCounterManager::Instance()->CashCounters().at(index); }

  // In the first room, with its lane along the west side.
  static CashCounter& AddCounter() {
    CashCounter* counter = RackManager::Instance()->CreateCashCounter(CashCounterType::Moveable);
    counter->Owner()->SetPose({-2, 0, 10.2f}, Euler(0, 90, 0));
    counter->AddData();
    return *counter;
  }

  void Await(std::string_view what, const std::function<bool()>& condition) {
    driver.WaitUntil(what, kPatience, condition);
  }

  // The search does not stop at the first match: if two customers are in the state, the later one
  // in the list is returned. The state was true when the wait ended and may change with the next
  // frame.
  Customer* AwaitCustomer(CustomerState state) {
    Customer* found = nullptr;
    Await(EnumName(state), [&] {
      for (Customer* customer : Customers().ActiveCustomers())
        found = customer->currentState == state ? customer : found;
      return found != nullptr;
    });
    return found;
  }
};

}  // namespace Tillory::Quornfield
