/*
 * Checks what the events tracker sends to each analytics service and how remote values become
 * lasting choices of this install. The tests call the tracker, or let the game fetch a values
 * file, and read the records back with Sent, which covers earlier runs too, so a count of one
 * after a restart means that nothing was sent twice. AnalyticsTest and RemoteValuesTest are both
 * AdsTest under another name and only group the tests.
 */
#include "engine/base/time.h"
#include "monetization/ads_test.h"
#include "monetization/events_tracker.h"

namespace Tillory::Quornfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using AnalyticsTest = AdsTest;

TEST_F(AnalyticsTest, AnEventReachesTheBackEndsThatCallAndSettingBothName) {
  StartNetworks();
  EventsTracker& tracker = *EventsTracker::Instance();
  const auto all = {SDKType::None, SDKType::ByteBrew, SDKType::GoogleAnalytics, SDKType::Both};
  for (const SDKType setting : all) {
    tracker.SetSettings(setting, false, false, false);
    for (const SDKType target : all) {
      const std::string name = fmt::format("{} to {}", EnumName(setting), EnumName(target));
      tracker.TrackEvent(name, target);
      // SDKType is read as bits, 1 for ByteBrew and 2 for Firebase. With the setting at 3 and the
      // target at 2 the result is 2, so ByteBrew gets 2 & 1 = 0 events and Firebase 2 >> 1 = 1.
      const int reached = static_cast<int>(setting) & static_cast<int>(target);
      EXPECT_THAT(Sent("ByteBrew", name), SizeIs(reached & 1)) << name;
      EXPECT_THAT(Sent("Firebase", name), SizeIs(reached >> 1)) << name;
    }
  }
}

TEST(EventParameters, TakeEachBackEndsForm) {
  const EventParameters parameters{{"n", 3}, {"f", 0.1f}, {"s", "text"}, {"b", true}};
  EXPECT_EQ(Extensions::ToSingleString(parameters), "n: 3, f: 0.1, s: text, b: True");
  // 0.1f widened to double is not 0.1, so the expected value must be widened from the same float.
  EXPECT_EQ(ConvertToFirebaseParameters(parameters),
            (TypedParameters{{"n", 3LL}, {"f", double{0.1f}}, {"s", "text"}, {"b", "True"}}));
}

TEST_F(AnalyticsTest, ABackEndThatIsNotReadyDropsTheEventAndTheOtherStillGetsIt) {
  StandIns().failing = {ServiceFault::Firebase};
  StartNetworks();
  EventsTracker::Instance()->SetSettings(SDKType::Both, false, true, false);
  EventsTracker::Instance()->TrackEvent("probe", SDKType::Both);
  EXPECT_THAT(Sent("ByteBrew", "probe"), SizeIs(1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Event Tracker: Error: LogEvent: Firebase Not Initialized"));
}

TEST_F(AnalyticsTest, TypedEventsFollowTheirNamingRules) {
  StartNetworks();
  EventsTracker& tracker = *EventsTracker::Instance();
  tracker.TrackLevelProgressionStatus(LevelProgStatusType::Completed, 10);
  tracker.TrackLevelProgressionStatus(LevelProgStatusType::Quit, 10);
  // Both statuses reach Firebase, but only the completed level goes on to ByteBrew and Adjust.
  EXPECT_THAT(Sent("Firebase", "levelProgression"), SizeIs(2));
  EXPECT_THAT(Sent("ByteBrew", "progression"), ElementsAre(With({{"status", "Completed"}, {"stage", "10"}})));
  EXPECT_THAT(Sent("Adjust", "event"), ElementsAre(With({{"token", "level-10"}})));

  tracker.TrackGameItemPurchased(PurchasableGameItemType::Expansion, PurchasableGameItemCategory::Services,
                                 GameItemPurchaseSources::RewardedAd, 5, 3);
  EXPECT_THAT(Sent("ByteBrew", "itemPurchased"),
              ElementsAre(With({{"itemName", "expansion_3"}, {"itemID", "2"}, {"itemCost", "0"}})));

  tracker.TrackSpendingTransaction(GameItemPurchaseSources::Energy, 4, 96, PurchasableGameItemType::Trolley, 1);
  EXPECT_THAT(Sent("ByteBrew", "transactionSink"),
              ElementsAre(With({{"CurrencyBalanceEnergy", "96"}, {"offerID", "trolley"}, {"transactionCount", "1"}})));
}

TEST_F(AnalyticsTest, CountersLastAndInstallFactsAreSentOnce) {
  // 172900 seconds are two days, 2 * 86400 = 172800, and 100 more, so the second run has to count
  // 2 days since the install.
  Play("wait 10\n restart 172900\n bot watch-ad\n wait 5");
  EXPECT_EQ(EventsTracker::Instance()->sessionCount, 2);
  // Ten seconds of the first run, and all of this one, its app-open ad included.
  EXPECT_NEAR(EventsTracker::Instance()->totalPlayTime, 10 + Time::Now(), 2);
  EXPECT_THAT(Sent("Firebase", "userNetwork"), SizeIs(1));
  const auto properties = Sent("ByteBrew", "userProperty");
  EXPECT_THAT(properties, Contains(Contains(testing::Key("InstallDate"))).Times(1));
  EXPECT_THAT(properties, Contains(With({{"DaysSinceInstall", "2"}})));
}

TEST_F(AnalyticsTest, AFullFileIsSetAsideSoTheFolderStaysSmall) {
  StartNetworks();
  const std::string padding(100'000, 'x');
  // About 3 MB are written in all. At most 11 events of 100,000 characters may remain in the
  // current file, so it must be set aside at little over 1 MB.
  for (int i = 0; i < 30; ++i) EventsTracker::Instance()->TrackEvent("big", {{"text", padding}}, SDKType::ByteBrew);
  EXPECT_THAT(Sent("ByteBrew", "big"), SizeIs(testing::Le(11)));
}

using RemoteValuesTest = AdsTest;

TEST_F(RemoteValuesTest, AValueIsAssignedOnceAnInstallAndANewKeyWhenItAppears) {
  ServeRemoteValues(R"({"idleAdsInterval": 60, "fasterDeliveryValues": "base30,queue0.15"})");
  Play("wait 1\n restart");
  // The first run has fixed the interval at 60, so the 90 is ignored and no second report is sent
  // for it. The blockInters key is new and is still taken up in this run.
  ServeRemoteValues(R"({"idleAdsInterval": 90, "blockInters": true})");
  driver.Wait(1);

  EXPECT_EQ(ABTestData::IdleAdsIntervalValue(), 60);
  EXPECT_EQ(ABTestData::DeliveryTimeCalValue(), 3);
  EXPECT_TRUE(ABTestData::BlockInterstitialValue());
  EXPECT_THAT(Sent("ByteBrew", "ABTestConducted"),
              ElementsAre(With({{"testName", "ABTestIdleAdsInterval"}, {"testValue", "60"}}),
                          With({{"testValue", "base30,queue0.15"}}), With({{"testValue", "True"}})));
}

TEST_F(RemoteValuesTest, AnUnknownGroupStaysUnassignedAndThePassGoesOn) {
  Setting().buildType = BuildType::Test;
  ServeRemoteValues(R"({"immersiveAdsGroup": "nobody", "fasterDeliveryValues": "base30", "interAppOpen": 5})");
  driver.Wait(1);
  EXPECT_FALSE(Preferences::HasKey("ABTestImmersiveAdsWaterfall"));
  EXPECT_EQ(Preferences::GetInt("ABTestDeliveryTimeCalv1"), 1);
  EXPECT_EQ(ABTestData::InterstitialAppOpenValue(), 5);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("nobody")));
}

TEST_F(RemoteValuesTest, AFailedFetchLeavesTheDefaults) {
  // The text breaks off inside a key, so all of it is rejected: even the complete interval of 60
  // is not used and the default of 120 stays.
  ServeRemoteValues(R"({"idleAdsInterval": 60, "dayEnd)");
  driver.Wait(1);
  EXPECT_EQ(ABTestData::IdleAdsIntervalValue(), 120);
  EXPECT_THAT(Sent("ByteBrew", "ABTestConducted"), IsEmpty());
}

}  // namespace
}  // namespace Tillory::Quornfield
