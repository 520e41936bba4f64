/*
 * Drives the offer panels, the out-of-cash panel, the double profit cycle, offline rewards and
 * delivery notices, and checks what they pay, send and log. An offer is brought up by starting a
 * day on which its schedule makes it due, at level 3 or above. An open panel holds back
 * interaction, so CanInteract doubles as the check that nothing was left open.
 */
#include "core/notification_manager.h"
#include "hub/double_timed_profit_handler.h"
#include "hub/offer_panel.h"
#include "hub/offers_manager.h"
#include "monetization/ads_test.h"
#include "monetization/play_gap.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class OffersTest : public AdsTest {
 protected:
  static constexpr int kDiscord = 0;
  static constexpr int kRateUs = 1;

  static OfferPanel& Offer(int index) { return *OffersManager::Instance()->_priorityViseOffers.at(index); }
  static bool CanInteract() { return InteractionSystem::Instance()->canInteract; }

  // Starts the first day on which the offer is due and then waits, so that callers can look at the
  // panel straight away. A day can be started for the same offer more than once in a test.
  void StartDayOf(int offer) {
    OffersManager::Instance()->TestDayStart(Offer(offer).schedule.startingFromDay);
    driver.Wait(1.5f);
  }
};

TEST(OfferSchedule, IsDueOnItsDays) {
  const auto dueDays = [](OfferSchedule schedule) {
    std::vector<int> days;
    for (int day = 1; day < 30; ++day) {
      if (schedule.VisibilityEligibilityOnDay(day)) days.push_back(day);
    }
    return days;
  };
  // From day 2 in steps of 3, up to and including day 20.
  EXPECT_THAT(dueDays({false, 2, 3, 20}), ElementsAre(2, 5, 8, 11, 14, 17, 20));
  // A step of zero repeats nothing: only the first and the last day remain.
  EXPECT_THAT(dueDays({false, 2, 0, 20}), ElementsAre(2, 20));
  // The first flag overrides the other values, so all 29 days tried are due, day 1 included.
  EXPECT_THAT(dueDays({true, 2, 0, 20}), SizeIs(29));
}

TEST_F(OffersTest, OffersBeginAtLevelThreeAndComeOneAtATime) {
  Play("stage level 2");
  // Makes the rating offer due on the chat group's day as well, so that two offers compete once
  // the level allows them.
  Offer(kRateUs).schedule.everyDay = true;
  StartDayOf(kDiscord);
  EXPECT_FALSE(Offer(kDiscord).IsOpen());

  Play("stage level 3");
  StartDayOf(kDiscord);
  EXPECT_FALSE(Offer(kRateUs).IsOpen());
  EXPECT_FALSE(CanInteract());
  Play("text-fits\n tap DiscordPanelClose\n touchable ShopButton");
  EXPECT_TRUE(CanInteract());
}

TEST_F(OffersTest, TheChatGroupPaysOnceForALongEnoughVisit) {
  Play("stage level 3");
  StartDayOf(kDiscord);
  // The 2 second visit is too short, and the 60 second one that follows pays nothing because no
  // tap on DiscordJoin came before it. Only tap, pause and a long absence in that order pay the 25
  // energy.
  Play(R"(remember energy
          tap DiscordJoin
          pause
          resume 2
          pause
          resume 60
          expect energy == $energy
          until ad == None
          tap DiscordJoin
          pause
          resume 60
          expect energy == $energy+25
          untouchable DiscordJoin)");
  for (const char* event : {"offerInteractionShown", "offerInteractionCompleted", "socialMediaFollowed"}) {
    EXPECT_THAT(Sent("Firebase", event), SizeIs(1)) << event;
  }

  // A paid offer is blocked: forcing its panel open logs an error and must not take interaction
  // away. TakeErrors collects that expected error.
  StartDayOf(kDiscord);
  Offer(kDiscord).TogglePanel(true);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to show a blocked offer"));
  EXPECT_TRUE(CanInteract());
}

TEST_F(OffersTest, FewStarsLeadToSupportAndManyToTheStore) {
  Play("stage level 3");
  StartDayOf(kRateUs);
  // Submitting with no star chosen does not count as a rating and, as the last check shows, sends
  // no userRated event.
  Play("text-fits\n tap RateSubmit");
  EXPECT_FALSE(Prefs::UserRatedUs());

  StartDayOf(kRateUs);
  Play("tap RateStar4\n tap RateSubmit\n wait 1");
  EXPECT_TRUE(log.Logged("Review:"));
  EXPECT_FALSE(log.Logged("/support"));

  // Clears the mark left by the four-star rating so that the offer can come up again.
  Prefs::SetUserRatedUs(false);
  StartDayOf(kRateUs);
  Play("tap RateStar3\n tap RateSubmit");
  EXPECT_TRUE(log.Logged("/support"));
  EXPECT_THAT(Sent("ByteBrew", "userRated"), ElementsAre(With({{"starCount", "4"}}), With({{"starCount", "3"}})));
}

TEST_F(OffersTest, TheOutOfCashPanelStaysUntilTheAdsHaveCoveredThePrice) {
  Play("stage level 1\n remember cash");
  // The price is 37.50 above the cash in hand. Each ad pays 25, so the panel first shows 37.50,
  // then 12.50, and the second ad covers the rest: 50 paid in all, 12.50 more than was lacking.
  EXPECT_FALSE(ShopManager::Instance()->HasEnoughCash(Prefs::UserCash() + 37.5f));
  Play(R"(sees $37.50
          tap OutOfCashFree
          bot watch-ad
          sees $12.50
          tap OutOfCashFree
          bot watch-ad
          expect cash == $cash+50
          untouchable OutOfCashFree)");
  EXPECT_TRUE(CanInteract());
}

TEST_F(OffersTest, WithoutItsRemoteValueAFailedPurchaseOpensNoPanel) {
  ServeRemoteValues("{}");
  Play("stage level 1");
  EXPECT_FALSE(ShopManager::Instance()->HasEnoughEnergy(Prefs::UserEnergy() + 1));
  EXPECT_TRUE(CanInteract());
}

TEST_F(OffersTest, StartingTheDoubleProfitCycleAgainDoesNotHurryIt) {
  ServeRemoteValues(R"({"showDoubleProfit": true})");
  driver.Wait(1);
  DoubleTimedProfitHandler& cycle = *DoubleTimedProfitHandler::Instance();
  // The cycle is already running from the remote value. A second start must leave it in Stay for
  // the whole of stayTimer, and only then may it move on to InUse.
  DoubleTimedProfitHandler::StartOffer(true);
  EXPECT_EQ(cycle.offerStatus, OfferStatus::Stay);
  driver.Wait(cycle.stayTimer + 1);
  EXPECT_EQ(cycle.offerStatus, OfferStatus::InUse);
}

TEST_F(OffersTest, OfflineRewardsArePaidOnceEachWhenClaimed) {
  Play("stage level 1\n remember cash\n remember energy");
  PlayGap& offline = *PlayGap::Instance();
  offline.ObserveNetwork(false);
  offline.ShowRewardedAd(AdCallLocation::FreeCash);
  offline.ShowRewardedAd(AdCallLocation::FreeEnergy);
  // Three claims come in for two rewards earned offline. Cash and energy each rise by 10 once, and
  // the surplus claim adds nothing.
  offline.OnUserClaimedRewards({"a", "b", "c"});
  Play("expect cash == $cash+10\n expect energy == $energy+10");
}

TEST_F(OffersTest, DeliveryNoticesStayPendingSideBySide) {
  driver.Step();
  // Only the notices for 3 and 2 minutes are scheduled; zero and negative times give none. The
  // second must take an id of its own and not cancel the first.
  for (const int minutes : {3, 2, 0, -1}) NotificationManager::Instance()->SetDeliveryNotification(minutes);
  for (const char* line :
       {"1 scheduled in 3 min: Your items are here!", "2 scheduled in 2 min: Your items are here!"}) {
    EXPECT_TRUE(log.Logged(line)) << line;
  }
  EXPECT_FALSE(log.Logged("3 scheduled"));
  EXPECT_FALSE(log.Logged("1 cancelled"));
}

}  // namespace
}  // namespace Tillory::Quornfield
