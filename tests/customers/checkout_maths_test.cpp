/*
 * Tests the arithmetic of the checkout and the random choices about customers without opening a
 * shop. The payment tests cover the cash a customer offers, the verdict on the change, and the
 * guides for tray and keypad, which are followed key by key or asked about one display at a time.
 * The rest cover wages, weighted coins and the choice of looks.
 */
#include "customers/checkout_maths.h"

#include <gmock/gmock.h>

#include "customers/abst_ai_management.h"
#include "customers/cashier_types.h"
#include "customers/customer_looks.h"
#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

using CheckoutMaths = EngineTest;
using Button = CurrencyPanelButtonType;

TEST_F(CheckoutMaths, CustomersPayWithTheLargestNotesAndOnePieceThatCoversTheRest) {
  // The offer is random, so 200 draws gather the possible ones; the set sorts them and drops
  // repeats.
  const auto offersFor = [](float bill) {
    std::set<float> offers;
    for (int i = 0; i < 200; ++i) offers.insert(DetermineCashFromCustomer(bill));
    return offers;
  };
  EXPECT_THAT(offersFor(3.2f), testing::ElementsAre(5, 10, 20, 50));
  EXPECT_THAT(offersFor(50), testing::ElementsAre(50));
  // One 50 leaves 23.40, which only another 50 covers.
  EXPECT_THAT(offersFor(73.4f), testing::ElementsAre(100));
  EXPECT_THAT(offersFor(100), testing::ElementsAre(100));
  // Two notes of 50 leave 10, which a 10, a 20 or a 50 covers.
  EXPECT_THAT(offersFor(110), testing::ElementsAre(110, 120, 150));
}

TEST_F(CheckoutMaths, ChangeIsJudgedToTheCent) {
  using enum ChangeVerdict;
  // The verdict turns on a single cent: with 5 due, 16 is still `Extra` and 16.01 is `TooHigh`;
  // with nothing due, that edge lies at 10.
  const std::tuple<float, float, ChangeVerdict> cases[] = {
      {4.99f, 5, TooLittle}, {0.1f + 0.2f, 0.3f, Exact}, {0, 0, Exact},  {5.01f, 5, Extra},
      {16, 5, Extra},        {16.01f, 5, TooHigh},       {10, 0, Extra}, {10.01f, 0, TooHigh}};
  for (const auto& [given, due, verdict] : cases)
    EXPECT_EQ(JudgeChange(given, due, 120), verdict) << given << " for " << due;
}

TEST_F(CheckoutMaths, FollowingTheTrayGuideEndsOnEnterForEveryBill) {
  // Each bill from 0.01 to 50.00 is paid with a 50. For 12.35 the suggested pieces have to add up
  // to 37.65, or 5000 - 1235 = 3765 cents, before the guide says `Enter`. Comparing in cents keeps
  // float rounding out of the result.
  for (int cents = 1; cents <= 5000; ++cents) {
    const float bill = static_cast<float>(cents) / 100;
    float onTray = 0;
    Button next = NextBestMove(50 - bill, 0);
    for (; IsMoney(next); next = NextBestMove(50 - bill - onTray, 0)) onTray += CashValue(next);
    ASSERT_EQ(next, Button::Enter) << bill;
    ASSERT_EQ(ToCents(onTray), 5000 - cents);
  }
  // With 1 too much on the tray the second argument decides: 3 gives `Undo`, 4 gives `Clear`.
  EXPECT_EQ(NextBestMove(-1, 3), Button::Undo);
  EXPECT_EQ(NextBestMove(-1, 4), Button::Clear);
}

TEST_F(CheckoutMaths, TheKeypadGuideTakesTheShortestWayToTheBill) {
  using enum PosKeyType;
  // From "12" the way to 12.5 is the point, then the 5, then `Enter`. "12.50" has the right value
  // but is still sent back by one key.
  const std::tuple<const char*, float, PosKeyType> cases[] = {
      {"0", 12.5f, Num1},       {"12", 12.5f, Point}, {"12.5", 12.5f, Enter},      {"12", 12, Enter},
      {"0", 0.75f, Point},      {"0.", 0.75f, Num7},  {"12.50", 12.5f, BackSpace}, {"13", 12.5f, BackSpace},
      {"92", 12.5f, BackSpace}, {"93", 12.5f, Clear}};
  for (const auto& [display, bill, key] : cases)
    EXPECT_EQ(NextPosGuide(display, bill), key) << display << " for " << bill;
}

TEST_F(CheckoutMaths, TheWageSliderTradesCashForEnergy) {
  const CashierWageDatum wage{10, 20, 5, 15};
  // At 0.55 the wage is 15.5 and the energy 9.5, and both lose their fraction. A split of 2 counts
  // as 1.
  for (const auto& [split, hourly, energy] :
       {std::tuple{0.0f, 10, 15}, {0.5f, 15, 10}, {0.55f, 15, 9}, {2.0f, 20, 5}}) {
    EXPECT_EQ(static_cast<int>(wage.PerHourWage(split)), hourly);
    EXPECT_EQ(wage.EnergyToConsume(split), energy);
  }
}

using Chance = EngineTest;

TEST_F(Chance, ACoinAtItsLimitsAlwaysFallsOneWay) {
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(BinomialProbability(0).IsSecondCaseTrue());
    ASSERT_TRUE(BinomialProbability(250).IsFirstCaseTrue());
  }
}

TEST_F(Chance, EachGenderRotatesThroughItsOwnLooks) {
  Abst_AI_Management spawner;
  // The index moves on before it is used and wraps at 3. The male count still starts at 1 after
  // four female turns, so each gender has its own.
  for (int expected : {1, 2, 0, 1}) EXPECT_EQ(spawner.GetSkinIndex(GenderType::Female, 3), expected);
  EXPECT_EQ(spawner.GetSkinIndex(GenderType::Male, 3), 1);
}

TEST_F(Chance, AUniqueLookIsWornOnceAndTheOthersAreEquallyLikely) {
  using enum CustomerSkinType;
  constexpr GenderType kMale = GenderType::Male;
  CustomerLooks looks;
  looks.customersSkinsData = {{80, kMale, General}, {5, kMale, Special_A}, {15, kMale, Special_B, nullptr, true}};
  looks.FillRanges();
  // The male weights add up to 100 (80 + 5 + 15), so only the female side, which has no rows, is
  // reported.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Female Customer Skin Probability is not 100% filled"));

  std::map<CustomerSkinType, int> worn;
  const auto dress = [&] {
    for (int i = 0; i < 1000; ++i) ++worn[looks.GetNewCustomerSkinTypeAndAnimator(kMale).type];
  };
  dress();
  EXPECT_EQ(worn[Special_B], 1);
  // Once the unique look is taken, the other two share the draws evenly despite their weights of
  // 80 and 5: about half of 999 each. The tolerance of 70 is more than four standard deviations.
  EXPECT_NEAR(worn[Special_A], 500, 70);
  // Makes the unique look available again, for one more wearer.
  looks.Release(Special_B);
  dress();
  EXPECT_EQ(worn[Special_B], 2);
}

}  // namespace

}  // namespace Tillory::Quornfield
