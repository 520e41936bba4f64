/*
 * Works a counter through the driver's taps, while reading the game's own objects to learn when a
 * step is done. ServeCustomer runs a sale: ScanGoods waits for the customer and taps the goods,
 * TakePayment opens the checkout panel, and Pay types the bill or counts out the change. Steps
 * that the game shows as finished are skipped, so a half-done sale can be resumed. The state of
 * the sale is read through Counter, which fails when the player is not at a counter.
 */
#include "playtest/serving.h"

#include "core/extensions.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/checkout_maths.h"
#include "customers/checkout_panel.h"
#include "customers/customer.h"
#include "customers/intractable_checkout_item.h"
#include "playtest/driver.h"
#include "playtest/pop_ups.h"
#include "playtest/targets.h"
#include "playtest/walking.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kLongestWaitForCustomer = 180;
constexpr float kPatienceSeconds = 10;
// For goods to land, a hand to be held out or a drawer to slide in.
constexpr float kSettleSeconds = 0.55f;
constexpr int kMostTaps = 30;

CashCounter& Counter() {
  if (!IsAtCounter()) Fail("the player is not at a counter");
  return *CashCounterManager::Instance()->userCounter;
}

bool IsServing(const CashCounter& counter) {
  const Customer* head = counter.FirstCustomerInQueue();
  return head && head->currentState == CustomerState::BeingProcessed;
}

// The nearest to the cashier first, since it may hide others.
Object* NextItem() {
  // The test lowers i before the body runs, so i goes from the last index down to 0 and the body
  // is skipped for an empty list.
  for (size_t i = Counter().Items().size(); i-- > 0;) {
    if (Object* item = Counter().Items()[i]->Owner(); IsTouchable(item)) return item;
  }
  return nullptr;
}

void Pay(Driver& driver, PaymentMethod method) {
  if (method == PaymentMethod::Card) {
    // Digits left from an earlier try would run into the new bill.
    if (CheckoutPanel::Instance()->POSDisplayString() != "0") driver.Tap("PosClear");
    TypeBill(driver);
    return driver.Tap("PosEnter");
  }
  if (Counter().GivenCashChange() > 0) {
    driver.Tap("TrayClear");
    // CountOutChange subtracts what has already been given, so it must not start until the old
    // money is gone.
    driver.WaitUntil("the tray to empty", kPatienceSeconds, [] { return Counter().ThrownCurrencyCount() == 0; });
  }
  CountOutChange(driver);
  driver.Tap("TrayEnter");
}
}  // namespace

bool IsAtCounter() { return CashCounterManager::Instance()->AnyCounterActivatedByUser(); }

void TakeCounter(Driver& driver, Object* counter) {
  GoTo(driver, counter);
  driver.Tap("ActionButton");
  driver.WaitUntil("the counter to be taken", kPatienceSeconds, [] { return IsAtCounter() && Counter().canLeave; });
}

void LeaveCounter(Driver& driver) {
  // An ad may take the place of the first tap.
  for (int tap = 0; tap < 3 && IsAtCounter(); ++tap) {
    driver.WaitUntil("leave to go", kPatienceSeconds, [] { return Counter().canLeave; });
    ClearPopUps(driver);
    driver.Tap("LeaveCounter");
    driver.Wait(kSettleSeconds * 2);
  }
  if (IsAtCounter()) Fail("the player cannot leave the counter");
}

Object* CounterWithCustomer() {
  for (const CashCounter* counter : CashCounterManager::Instance()->CashCounters()) {
    if (!counter->hasCashier && IsServing(*counter)) return counter->Owner();
  }
  return nullptr;
}

bool HasCustomerAtOwnCounter() { return IsAtCounter() && IsServing(Counter()); }
bool IsInMidSale() { return HasCustomerAtOwnCounter() && Counter().TotalBillAmount() > 0; }

void ScanGoods(Driver& driver) {
  driver.WaitUntil("a customer", kLongestWaitForCustomer, [] { return IsServing(Counter()); });
  driver.Wait(kSettleSeconds);
  // The cap ends a sale whose goods do not register: if items are still left after 30 taps, the
  // call fails.
  for (int tap = 0; Counter().hasItems(); ++tap) {
    if (tap == kMostTaps) Fail("the goods will not scan");
    ClearPopUps(driver);
    driver.WaitUntil("goods in sight", kPatienceSeconds, NextItem);
    driver.Tap(NextItem());
    driver.Wait(kSettleSeconds / 3);
  }
}

void TakePayment(Driver& driver) {
  driver.Wait(kSettleSeconds);
  ClearPopUps(driver);
  const bool card = Counter().FirstCustomerInQueue()->paymentMethod == PaymentMethod::Card;
  driver.Tap(card ? "CustomerCard" : "CustomerCash");
  driver.WaitUntil("the payment to be taken", kPatienceSeconds, [] { return CheckoutPanel::Instance()->IsActive(); });
  driver.Wait(kSettleSeconds);
}

void TypeBill(Driver& driver, float surplus) {
  // A bill of 12.5 becomes "12.50" and is tapped as PosNum1, PosNum2, PosPoint, PosNum5, PosNum0.
  for (const char key : Extensions::ToString_F2_InvariantCulture(Counter().TotalBillAmount() + surplus)) {
    driver.Tap(key == '.' ? "PosPoint" : fmt::format("PosNum{}", key));
  }
}

void CountOutChange(Driver& driver, float surplus) {
  // With 7.25 due and 5 already on the tray, 2.25 is left to count out.
  float dollars = Counter().CashChangeToBeGiven() - Counter().GivenCashChange() + surplus;
  while (ToCents(dollars) > 0) {
    const CurrencyPanelButtonType piece = NextBestMove(dollars, 0);
    driver.Tap(fmt::format("Tray{}", EnumName(piece)));
    // Rounding after each piece keeps float residue from building up into a cent too many or too
    // few.
    dollars = RoundToCents(dollars - CashValue(piece));
  }
}

void ServeCustomer(Driver& driver) {
  ScanGoods(driver);
  // The pointer is kept to recognise the customer: the sale counts as booked once somebody else,
  // or nobody, heads the queue.
  const Customer* customer = Counter().FirstCustomerInQueue();
  if (customer->presentingPayment) TakePayment(driver);
  if (!customer->isProcessed) Pay(driver, customer->paymentMethod);
  driver.WaitUntil("the sale to be booked", kPatienceSeconds,
                   [&] { return Counter().FirstCustomerInQueue() != customer; });
}

}  // namespace Tillory::Playtest
