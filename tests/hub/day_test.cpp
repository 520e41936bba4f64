/*
 * Checks the shop's day: the clock that counts down the minutes left, the door, the saved time
 * across a restart, and the summary that closes the day. Tests stage preferences or a level first,
 * since these must be in place when the hub restores itself. They then change the hub directly or
 * through script lines, and read the result from its texts and from the preferences.
 */
#include "engine/io/preferences.h"
#include "engine/render/lighting.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/hub_test.h"
#include "monetization/ab_test_data.h"
#include "store/gate.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

class Day : public HubTest {
 protected:
  // Goes through the gate and not the preference, so a test can see the attempt fail: once the day
  // has ended, ShopIsOpened stays false after this call.
  static void OpenDoor() { ShopManager::Instance()->shopGate->ShopOpenClose(true, true); }
};

TEST_F(Day, TheClockReadsTwelveHours) {
  Play("bot start");
  // The minutes count down to nine in the evening, so 720 is 09:00 AM and 540, three hours later,
  // is noon, which must read 12 and not 00. The last minute already counts as no longer daytime.
  const std::pair<int, const char*> cases[] = {
      {720, "09:00 AM"}, {541, "11:59 AM"}, {540, "12:00 PM"}, {480, "01:00 PM"}, {1, "08:59 PM"}};
  for (const auto& [minutesLeft, text] : cases) {
    Hub()._remainingDayTime = minutesLeft;
    Hub().UpdateCurrentTimeText();
    EXPECT_EQ(Hub().clock.timeText->GetText(), text);
    EXPECT_EQ(ShopManager::Instance()->isDayTime, minutesLeft > 1);
  }
}

TEST_F(Day, ADoorSavedOpenDoesNotTickAwayAnUnrestoredDay) {
  Play("stage pref ShopIsOpened 1\nstage pref RemainingDayTime 135");
  driver.WaitUntil("the restore", 10, [] { return UIManager::Instance() && Hub().IsRestored(); });
  EXPECT_EQ(Hub()._remainingDayTime, 135);
  EXPECT_FLOAT_EQ(Hub().sky->blendFactor, 0.5f);
  driver.Wait(7.1f);
  // Once restored the clock does run: 7.1 seconds take 12 minutes off the 135.
  EXPECT_EQ(Hub()._remainingDayTime, 123);
}

TEST_F(Day, ClosingBeforeTheRestoreKeepsTheSavedTime) {
  Play("stage pref RemainingDayTime 300\nwait 0.1\nrestart\nbot start\nexpect minutesLeft == 300");
}

TEST_F(Day, AnEndedDayShutsTheDoorForGood) {
  Play("stage pref RemainingDayTime 30\nstage level 1");
  OpenDoor();
  // An hour off the 30 minutes left would go below zero, but the clock stops at 1.
  Hub().AddHour();
  Play("expect minutesLeft == 1\nwait 1");
  OpenDoor();
  EXPECT_FALSE(Prefs::ShopIsOpened());
  Play("restart\nbot start\ntouchable EndDay\nsees No new customers");
}

// The cash hand of a new player's first checkout follows the card of the customer being served.
TEST_F(Day, TheCashHandWaitsQuietlyWhileNobodyIsBeingServed) {
  Play("bot start");
  ASSERT_EQ(Prefs::UserXp(), 0);
  OpenDoor();
  Preferences::SetInt("SelectItems", 2);
  Hub().ShowCheckOutTutorial(false);
  const Vec2 where = Hub().cashPickHand->Get<RectTransform>()->AnchoredPosition();
  driver.Wait(1);
  EXPECT_TRUE(Hub().cashPickHand->ActiveSelf());
  EXPECT_EQ(Hub().cashPickHand->Get<RectTransform>()->AnchoredPosition(), where);
}

TEST_F(Day, TheSummaryOffersABonusByIncomeAndProfit) {
  Play("stage level 1");
  ABTestData::SetValue(ABTestType::DoubleReward, 1);
  struct Case {
    float income;
    float expenses;
    const char* profit;
    const char* bonus;
  };
  // The bonus is the profit, with a loss counted as zero, plus an amount that follows income: 50
  // on an income of 300 and 100 on 1000. So 300 against 400 still offers 50, and 1000 against 400
  // offers 600 + 100 = 700.
  for (const Case& day : {Case{300, 400, "-$100", "+$50"}, Case{300, 100, "+$200", "+$250"},
                          Case{1000, 1000, "+$0", "+$100"}, Case{1000, 400, "+$600", "+$700"}}) {
    Prefs::SetInDayCustomerIncome(day.income);
    // The expenses are split over both preferences, so a profit that left one of them out would
    // show the wrong figure.
    Prefs::SetProductPurchased(day.expenses - 10);
    Prefs::SetNonProductPurchased(10);
    Hub().DayCompleted();
    Play("wait 0.5\ntouchable DoubleReward 5\nwait 0.3\ntext-fits");
    EXPECT_EQ(Hub().summary.profitText->GetText(), day.profit);
    EXPECT_EQ(Hub().summary.doubleRewardText->GetText(), day.bonus);
  }
  // Collects the bonus of the last case, 700, which must reach the cash before the new day starts
  // with its income at zero.
  Play("remember cash\ntap DoubleReward\nuntil day == 2\nexpect cash == $cash+700");
  EXPECT_EQ(Prefs::InDayCustomerIncome(), 0);
}

}  // namespace
}  // namespace Tillory::Quornfield
