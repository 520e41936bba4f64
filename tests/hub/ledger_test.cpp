/*
 * Checks how money is worded, how cash and energy are booked and reported to analytics, and how
 * long a toast stays up. The ledger tests start a new game, so their sums begin at its 40 in cash,
 * and they compare the balance on screen with the events the fixture recorded. The toast tests
 * follow the panel's scale through time.
 */
#include "engine/text/localization.h"
#include "hub/hub_test.h"
#include "hub/money_text.h"

namespace Tillory::Quornfield {
namespace {
using testing::ElementsAre;
using testing::Pair;

TEST(MoneyText, GroupsThousandsAndDropsTrailingZeros) {
  // Amounts are rounded to cents before trailing zeros are dropped, so 999.999 becomes 1,000, and
  // -12.99f, which is not exact as a double, still reads 12.99.
  const std::pair<double, const char*> cases[] = {{0, "+$0"},           {100, "+$100"},       {1234.5, "+$1,234.5"},
                                                  {-12.99f, "-$12.99"}, {999.999, "+$1,000"}, {1e6, "+$1,000,000"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(SignedCash(amount), text);
}

using Ledger = HubTest;

TEST_F(Ledger, ADebitFloorsAtZeroAndReportsAllThatWasAsked) {
  Play("bot start");
  // 40 - 27.01 leaves 12.99. The energy asked for next is more than the balance, which stops at 0,
  // while the unsaved energy and the event both carry the full 150.
  Hub().DeductCash(27.01f, CashSinkType::Stock, "Apple");
  Hub().DeductEnergy(150, EnergySinkType::InstantDelivery, "Instant_Delivery");
  Play("sees $12.99\nsees -$27.01\nsees -150\nexpect energy == 0");

  EXPECT_EQ(Prefs::UserUnSavedEnergy(), -150);
  // The entry just before the upper bound is the newest event of that name. Its cash balance is
  // cut to whole units, so 12.99 is reported as 12.
  EXPECT_THAT(
      std::prev(sent->upper_bound("transactionSink"))->second,
      ElementsAre(Pair("currencySpentID", "2"), Pair("currencyName", "energy"), Pair("currencySink", "instantDelivery"),
                  Pair("amount", "150"), Pair("currencyBalanceCash", "12"), Pair("currencyBalanceEnergy", "0"),
                  Pair("playtime", testing::_), Pair("level", "1"), Pair("itemName", "Instant_Delivery")));
}

TEST_F(Ledger, NothingAndUnloggedIncomeAreNotReported) {
  Play("bot start");
  Hub().DeductCash(0, CashSinkType::Stock, "Apple");
  Hub().AddEnergy(0, EnergySourceType::ExtraEnergy);
  // Both incomes reach the balance, 40 + 5 + 7 = 52, but only the second is reported.
  Hub().AddCash(5, CashSourceType::Customers, false, true);
  Hub().AddCash(7, CashSourceType::FurnitureSold);
  Play("expect cash == 52");
  EXPECT_EQ(sent->count("transactionSink"), 0);
  EXPECT_THAT(Sent("transactionSource", "currencySource"), ElementsAre("furnitureSold"));
}

using Toast = HubTest;

TEST_F(Toast, FollowsTheViewFromOneThingToTheNextAndLastsThreeSeconds) {
  Play("bot start");
  const auto scale = [] { return Hub().toast.panel->LocalScale().x; };
  Hub().ShowToast(LocalizationType::OpenStore, true);
  driver.Wait(2);
  // Dismissing the first toast must not take the second down with it. The second counts its own
  // three seconds: it is still whole after 2.9 and gone 0.3 later.
  Hub().PopOutToastMsg();
  Hub().ShowToast(LocalizationType::UseLaptop, true);
  driver.Wait(2.9f);
  EXPECT_FLOAT_EQ(scale(), 1);
  driver.Wait(0.3f);
  EXPECT_FLOAT_EQ(scale(), 0);
}

TEST_F(Toast, EveryTermHasItsWording) {
  // A new term has to be counted here as well as given its wording.
  EXPECT_EQ(EnumCount<LocalizationType>(), 80);
  for (const auto& term : EnumEntries<LocalizationType>()) EXPECT_TRUE(Localization::HasTerm(term.name)) << term.name;
}

}  // namespace
}  // namespace Tillory::Quornfield
