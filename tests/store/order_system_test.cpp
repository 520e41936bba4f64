/*
 * Checks the delivery queue: how long entries wait, what time away does to them, and that paid
 * goods arrive exactly once through pauses, crashes and failed spawns. Entries wait one behind
 * another, each timer starting when the entry before it has arrived. The queue lives in
 * preferences as a JSON text plus a time stamp, and the tests either place orders in a loaded shop
 * or store such texts before the load. Goods that arrive are counted as loose boxes on the floor.
 */
#include "store/order_system.h"

#include <gmock/gmock.h>

#include "core/order_type.h"
#include "core/prefs.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "hub/alert_system.h"
#include "monetization/ab_test_data.h"
#include "platform/account_settings.h"
#include "platform/settings.h"
#include "playtest/starting.h"
#include "playtest/stock.h"
#include "store/box_manager.h"
#include "store/next_delivery_pop_up.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kOrange = 2;
constexpr int kSugar = 5;

class OrderSystemTest : public GameTest {
 protected:
  // The built-in pace, whichever one the remote configuration ships.
  OrderSystemTest() { ABTestData::SetValue(ABTestType::DeliveryTimeCalculation, 1); }

  static OrderSystem& Orders() { return *OrderSystem::Instance(); }
  static void Order(int product, int boxes = 1) { Orders().OrderItems({{product, boxes, OrderType::Product}}); }
  // Counts loose boxes by the name of their item, so goods that were spawned twice show up as a
  // count too high.
  static int Boxes(std::string_view item) {
    return static_cast<int>(std::ranges::count(Playtest::LooseBoxes(), item, &Playtest::BoxContent::item));
  }
  // The product and timer of each entry that waits.
  static std::vector<std::pair<int, int>> Waiting() {
    // Delivered entries may still stand at the front of the list, so the waiting ones are its last
    // QueueItems() entries.
    std::vector<std::pair<int, int>> waiting;
    for (const auto& entry : std::span(Orders().Entries()).last(Orders().QueueItems())) {
      waiting.emplace_back(entry.index, entry.timer);
    }
    return waiting;
  }
  // Leaves preferences as an earlier run would have. It has to come before the queue is loaded, or
  // the load will not see them.
  static void StoreQueue(std::string_view entries, std::string_view time) {
    Preferences::SetString("ORDERED_DATA_KEY", fmt::format(R"({{"orderedItems":[{}]}})", entries));
    Preferences::SetString("ORDER_TIME", time);
  }
  void WaitForLoad() {
    // The instance does not exist during the first frames, so it is tested before FirstLoaded() is
    // asked. The half second afterwards lets goods that fell due while away be spawned.
    driver.WaitUntil("the queue", 20, [] { return OrderSystem::Instance() && Orders().FirstLoaded(); });
    driver.Wait(0.5f);
  }
  void Begin() {
    Playtest::StageLevel(driver, 1);
    WaitForLoad();
  }
};

TEST_F(OrderSystemTest, TimersGrowWithBoxesAndWithTheQueue) {
  Begin();
  // Variant, boxes and expected seconds. The row for variant 1 has to stay last, because the loop
  // leaves its variant set and the orders below are timed by it.
  const std::tuple<int, int, int> paces[] = {{2, 10, 300}, {4, 1, 15}, {1, 10, 413}};
  for (const auto& [variant, boxes, seconds] : paces) {
    ABTestData::SetValue(ABTestType::DeliveryTimeCalculation, variant);
    EXPECT_EQ(Orders().CalculateTimer(boxes), seconds) << variant;
  }
  // The same single box waits longer the more entries stand before it: 55, 75, then 94 seconds.
  Orders().OrderItems({{1, 1, OrderType::Product}, {2, 1, OrderType::Product}, {3, 1, OrderType::Furniture}});
  EXPECT_THAT(Waiting(), ElementsAre(Pair(1, 55), Pair(2, 75), Pair(3, 94)));
  EXPECT_THAT(Preferences::GetString("ORDERED_DATA_KEY"),
              testing::EndsWith(R"({"index":3,"quantity":1,"type":1,"delivered":false,"timer":94}]})"));
  Order(kSugar);
  // With four entries waiting, ten boxes take 900 seconds instead of the 413 of an empty queue.
  EXPECT_EQ(Orders().CalculateTimer(10), 900);
}

TEST_F(OrderSystemTest, TimeAwayCountsAndAClockSetBackLengthensTheWait) {
  Begin();
  Order(kOrange);
  Order(kSugar);
  // Two hours back on the clock are added to the entry that is counting: 55 + 7200 = 7255. The
  // sugar behind it has not started and keeps its 75.
  Play("pause\nresume -7200");
  EXPECT_NEAR(Orders().SecondsLeft(), 7255, 2);
  EXPECT_EQ(Waiting().at(1), std::pair(kSugar, 75));
  EXPECT_TRUE(log.Logged("Loading Order :: ==>75 ABseconds=>")) << "an entry behind the first that waits is told too";
  // 7265 seconds away are 10 more than the oranges needed. The surplus goes to the next entry: 75
  // - 10 = 65.
  Play("pause\nresume 7265\nwait 0.2");
  EXPECT_EQ(Boxes("Orange"), 1);
  EXPECT_NEAR(Orders().SecondsLeft(), 65, 3);

  Orders().isAppPaused = true;
  Play("pause\nresume 30");
  EXPECT_NEAR(Orders().SecondsLeft(), 65, 3) << "the ad for a skip is not time away";
  // Ten hours away, twice over: the sugar arrives on one of the returns and must not be spawned
  // again on the other.
  Play("pause\nresume 36000\nwait 0.2\npause\nresume 36000\nwait 61");
  EXPECT_EQ(Boxes("Orange"), 1);
  EXPECT_EQ(Boxes("Sugar"), 1);
  EXPECT_THAT(Orders().Entries(), IsEmpty());
}

TEST_F(OrderSystemTest, AnEntryInTheSpawnersHandsIsNeitherSpawnedAgainNorShifted) {
  Begin();
  // The first skip below delivers the first oranges, and the second hands the sugar to a spawner
  // that has nowhere to put it.
  for (const int product : {kOrange, kSugar, kOrange}) Order(product);
  Orders().SkipDeliveryProcess();
  driver.Wait(1);
  // Without a delivery point the spawner takes the entry and never reports back.
  const auto points = std::exchange(BoxManager::Instance()->spawnPoints, {});
  Orders().SkipDeliveryProcess();
  // With the points back, a repeated spawn would succeed and be seen as a box of sugar.
  BoxManager::Instance()->spawnPoints = points;
  log.TakeErrors();

  Play("pause\nresume\nwait 65");
  EXPECT_EQ(Boxes("Sugar"), 0);
  // The delivered oranges stay listed as long as the sugar is in the spawner's hands, since
  // removing them would move the entries behind.
  EXPECT_EQ(Orders().Entries().size(), 3u);
  // Gives the report that the spawner owes. Both finished entries then leave, and the last oranges
  // go on waiting.
  Orders().BoxIsAvailable(1);
  driver.Step();
  ASSERT_EQ(Orders().Entries().size(), 1u);
  EXPECT_FALSE(Orders().Entries()[0].delivered);
}

TEST_F(OrderSystemTest, TheTutorialsHandLeavesThePopUpWithTheFirstDelivery) {
  for (const auto& step : EnumEntries<AlertName>()) {
    // Marks the tutorial steps before this one as done, so that the start goes straight to the
    // waiting delivery.
    if (step.value < AlertName::DeliveryWaiting) Preferences::SetBool(step.name, true);
  }
  Play("bot start");
  WaitForLoad();
  const Object& hand = *Object::FindByName("DeliveryScreen")->Get<NextDeliveryPopUp>()->TutorialHand;
  Order(kOrange);
  Order(kSugar);
  EXPECT_TRUE(hand.ActiveSelf());
  driver.Wait(11);
  EXPECT_EQ(AlertSystem::Instance()->activeAlert, AlertName::PickUpDelivery);
  // The sugar still waits, so the pop-up has something to show, yet the hand is gone because the
  // tutorial has moved on.
  EXPECT_EQ(Orders().QueueItems(), 1);
  EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(OrderSystemTest, ABoxThatCannotBeMadeLeavesTheRestOwedAndMakesNothingTwice) {
  Begin();
  // Product boxes that can be made once, and not after.
  int made = 0;
  std::vector<Template> once;
  // The records keep pointers to the elements of this vector. Without the reserve, a later
  // emplace_back could move them and leave those pointers dangling.
  once.reserve(BoxManager::Instance()->productBoxes.size());
  for (ProductBoxSpawnData& record : BoxManager::Instance()->productBoxes) {
    const Template* real = Templates::Find(record.address);
    // The counter is shared by all the templates: the first box of any kind is built, and every
    // later root stays bare, which the spawner reports as having no box.
    record.box = &once.emplace_back(real->name, [real, &made](Object* root) {
      if (made++ == 0) real->build(root);
    });
  }
  Order(kOrange, 3);
  Orders().SkipDeliveryProcess();
  driver.Wait(1);
  EXPECT_EQ(Boxes("Orange"), 1);
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("There is no box")));

  // The pause stores the queue with the two boxes still owed. The run after the crash has working
  // templates again and makes just those two, which brings the total to 3.
  Play("pause\nresume\ncrash");
  WaitForLoad();
  driver.Wait(100);
  EXPECT_EQ(Boxes("Orange"), 3);
  EXPECT_THAT(Orders().Entries(), IsEmpty());
}

TEST_F(OrderSystemTest, TheNotificationCountsWhatWaitsAndLeavesTheLastPending) {
  Begin();
  Order(kOrange, 10);
  Order(kSugar);
  Orders().SaveData(true);
  // The ten boxes of oranges alone take 413 seconds, not quite 7 minutes, so the 8 minutes include
  // the sugar behind them.
  EXPECT_TRUE(log.Logged("Notifications: 1 scheduled in 8 min"));
  Orders().SkipDeliveryProcess();
  driver.Wait(1);
  EXPECT_FALSE(log.Logged("Notifications: 1 cancelled"));
  // After the skip the sugar is all that waits, a little over a minute. It gets a notification of
  // its own, numbered 2, and number 1 is left to appear.
  EXPECT_TRUE(log.Logged("Notifications: 2 scheduled in 1 min"));
}

TEST_F(OrderSystemTest, PaidGoodsArriveOnceHoweverTheRunEnds) {
  Begin();
  Order(kOrange);
  // Leaves about 15 of the oranges' 55 seconds. Were these 40 taken off again after the crash, the
  // oranges would arrive at once.
  driver.Wait(40);
  Order(kSugar);
  // A sudden end loses the frame it falls in; the one after the purchase has it on the disk.
  Play("wait 0.1\ncrash");
  WaitForLoad();
  EXPECT_NEAR(Orders().SecondsLeft(), 7, 3) << "time already played is not counted again";
  driver.Wait(11);
  ASSERT_EQ(Boxes("Orange"), 1);
  // This stores the queue with the oranges marked delivered.
  Order(kSugar + 1);

  // Ten minutes away, then ten more: enough for the sugar to arrive, with two loads that could
  // each bring the goods again.
  Play("wait 0.1\ncrash 600");
  WaitForLoad();
  Play("restart 600");
  WaitForLoad();
  EXPECT_EQ(Boxes("Orange"), 1);
  EXPECT_EQ(Boxes("Sugar"), 1);
}

TEST_F(OrderSystemTest, AnOrderBeforeTheLoadJoinsTheStoredQueueAndBadEntriesAreDropped) {
  // The first three entries are dropped for an unknown product, unknown furniture and an absurd
  // quantity. The stamp lies 180 seconds before the clock of the run, 10:00: the oranges use 100
  // and the other 80 come off the next entry, 400 - 80 = 320, less the few seconds played.
  StoreQueue(R"({"index":77,"quantity":1},{"index":99,"quantity":1,"type":1},{"index":2,"quantity":2000000000},)"
             R"({"index":2,"quantity":1,"timer":100},{"index":3,"quantity":1,"timer":400})",
             "2026-06-01 09:57:00");
  driver.Wait(1);
  // Placed while the stored queue is still unread. The load must put its entries in front of this
  // one rather than overwrite it.
  Order(kSugar);
  WaitForLoad();
  EXPECT_EQ(Boxes("Orange"), 1);
  EXPECT_THAT(Waiting(),
              ElementsAre(Pair(3, testing::AllOf(testing::Ge(314), testing::Le(320))), Pair(kSugar, testing::Ge(51))));
}

TEST_F(OrderSystemTest, MalformedTextNeverStopsTheStartUp) {
  // There is no 30 February, so the stamp tells nothing about the time away and the timer keeps
  // its 100 seconds.
  StoreQueue(R"({"index":2,"quantity":1,"timer":100})", "2026-02-30 10:00:00");
  WaitForLoad();
  EXPECT_NEAR(Orders().SecondsLeft(), 100, 1);

  driver.Restart();
  StoreQueue("{]", "");
  WaitForLoad();
  EXPECT_THAT(Orders().Entries(), IsEmpty());
}

TEST_F(OrderSystemTest, AWishedCloudLoadThatBringsNoPreferencesStillLoadsTheQueue) {
  for (const bool signedIn : {false, true}) {
    SCOPED_TRACE(signedIn ? "signed in, with a copy that cannot be read" : "signed out");
    if (signedIn) {
      AccountSettings& account = Settings::Get<AccountSettings>();
      account.silentSignIn = true;
      // Puts a file that is not JSON where the cloud copy of the preferences is looked for, so the
      // download succeeds and the reading fails.
      Files::Write(driver.DataPath() / account.bucket / "users" / account.id / "prefs.json", "{garbled");
    }
    StoreQueue(R"({"index":2,"quantity":1,"timer":100})", "");
    // Asks for the cloud preferences at the next load. The queue must not wait for ever for an
    // answer that brings none.
    Prefs::SetPreferServerData(true);
    WaitForLoad();
    EXPECT_NEAR(Orders().SecondsLeft(), 100, 1);
    log.TakeErrors();
    driver.Restart();
  }
}

TEST_F(OrderSystemTest, TheLegacyFileIsMergedSavedAndDeleted) {
  std::string file = *Files::Read("fixtures/order.dat");
  const std::string_view stamp = "2026-03-14 09:26:53";
  // The file is binary, so edits must not shift its bytes: both stamps have 19 characters. The
  // flag changed next is the single byte before the first timer, whose lowest byte is 'd', 100 in
  // ASCII. The new stamp is 250 seconds before 10:00.
  file.replace(file.find(stamp), stamp.size(), "2026-06-01 09:55:50");
  // The first entry, of 100 s, had already arrived.
  file[file.find(std::string_view("\0d\0\0\0", 5))] = 1;
  Files::Write(DataFolder::Path("order.dat"), file);
  Preferences::SetInt("Welcome1", 1);
  Preferences::SetString("ORDERED_DATA", "{}");
  StoreQueue(R"({"index":6,"quantity":1,"timer":500})", "2026-06-01 10:00:00");
  WaitForLoad();
  EXPECT_FALSE(Files::Exists(DataFolder::Path("order.dat")) || Preferences::HasKey("ORDERED_DATA"));

  // A second load without the old file shows that the merged queue had been saved before the file
  // was deleted.
  Play("crash");
  WaitForLoad();
  EXPECT_EQ(Boxes("Apple"), 1) << "only the one a new shop starts with";
  EXPECT_EQ(Boxes("Orange"), 2);
  EXPECT_THAT(Waiting(),
              ElementsAre(Pair(6, testing::Lt(500)), Pair(3, testing::AllOf(testing::Gt(200), testing::Le(250))),
                          Pair(4, 400), Pair(5, 500)));
  // Another legacy save is not mistaken for an order file: decoding it gives no value.
  EXPECT_FALSE(DecodeOrderFile(*Files::Read("fixtures/shop.dat")));
}

TEST_F(OrderSystemTest, ThePopUpRoundsUpAndChargesByTheStartedMinute) {
  Begin();
  Orders().OnStartDeliveryProcess.Raise(119.5f, 2);
  // 119.5 seconds are shown as 120, and count as two started minutes, for which the skip takes 4
  // energy.
  Play("wait 0.5\nsees 02:00\nsees +2\nremember energy\ntap SkipForEnergy\nexpect energy == $energy-4");

  ABTestData::SetValue(ABTestType::OutOfResourcePanel, 0);
  Order(kOrange);
  Prefs::SetUserEnergy(1);
  Play("wait 0.5\ntap SkipForEnergy\nwait 0.5\nsees enough energy\nexpect energy == 1");
  EXPECT_EQ(Orders().QueueItems(), 1);
  EXPECT_EQ(Boxes("Orange"), 0);

  // The card counts its own second by second, whatever the queue holds, and stops at nought.
  Orders().OnStartDeliveryProcess.Raise(125, 0);
  // The card steps once a second, so after 1.5 seconds one step has passed: 125 - 1 = 124, or
  // 02:04.
  Play("sees 02:05\nwait 1.5\nsees 02:04");
  Orders().OnStartDeliveryProcess.Raise(1.5f, 0);
  Play("wait 3.5\nsees 00:00");
}

}  // namespace
}  // namespace Tillory::Quornfield
