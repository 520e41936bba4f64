/*
 * Drives the running game and checks when it lets an interstitial interrupt play: by level, by
 * remote and local switches, by an idle timer, by customers served and by a rack in the player's
 * hand. PacingTest sets short intervals and then stages a level, so a test puts its remote values
 * and settings in place before it calls StartAt. After that the tests ask AdsCaller directly and
 * read the outcome from its answers, the texts on screen and the placeholder stage.
 */
#include "monetization/ads_caller.h"

#include "monetization/ads_test.h"
#include "player/interactable.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {

class PacingTest : public AdsTest {
 protected:
  // With both timers run out by the end of the splash.
  void StartAt(int level) {
    Setting().interstitialGap = 5;
    ABTestData::SetValue(ABTestType::IdleAdsInterval, 5);
    ABTestData::SetValue(ABTestType::AdsAfterCustomerProcess, 2);
    Play(fmt::format("stage level {}", level));
  }

  static AdsCaller& Caller() { return *AdsCaller::Instance(); }

  // Whether the second customer made an interstitial due.
  static bool ServeTwo() {
    EXPECT_FALSE(Caller().CustomerProcessed());
    return Caller().CustomerProcessed();
  }

  void ExpectNoAdFor(float seconds) { EXPECT_FALSE(driver.WaitFor(seconds, AdShows)); }

  // The customers are counted all the same; the counter only saves the racks for a due interstitial.
  void ExpectNoInterruptions() {
    // Two calls reach the threshold set in StartAt, so the question below comes at a moment when
    // an interstitial would otherwise be due.
    Caller().CustomerProcessed();
    Caller().CustomerProcessed();
    EXPECT_FALSE(Caller().NeedToPlayInterstitial(true));
    Caller().PlayAutoInterstitial(false);
    Play("wait 0.5\n sees-no AD break");
    ExpectNoAdFor(31);
    EXPECT_FALSE(Shows(AdFormat::Banner));
  }

  void CountDownWithARackInHand() {
    struct Carried : Interactable {};
    auto* rack = Object::Create("CarriedRack")->Add<Carried>();
    rack->interactionType = InteractionType::Rack;
    InteractionSystem::Instance()->InteractionPicked = rack;
    Caller().PlayAutoInterstitial(false);
    // The countdown starts at 5, so 7 seconds reach past its end and only the rack can be what
    // holds the ad.
    ExpectNoAdFor(7);
    InteractionSystem::Instance()->InteractionPicked = nullptr;
  }
};

TEST_F(PacingTest, NothingInterruptsBeforeLevelThree) {
  StartAt(2);
  ExpectNoInterruptions();
}

TEST_F(PacingTest, TheRemoteSwitchTurnsItAllOff) {
  ServeRemoteValues(R"({"blockInters": true})");
  StartAt(3);
  ExpectNoInterruptions();
}

TEST_F(PacingTest, TheSettingsTurnItAllOff) {
  Setting().blockInterstitials = Setting().blockBanner = true;
  StartAt(3);
  ExpectNoInterruptions();
}

TEST_F(PacingTest, AnIdleRequestCountsDownAndTheNextMustWait) {
  StartAt(3);
  Caller().PlayAutoInterstitial(false);
  Play("sees AD break in : 5\n wait 4.5\n sees AD break in : 1\n text-fits\n expect ad == None\n bot watch-ad");
  Caller().PlayAutoInterstitial(false);
  ExpectNoAdFor(7);
}

TEST_F(PacingTest, ACarriedRackHoldsTheAdUntilItIsPutDownEvenAfterACancel) {
  StartAt(3);
  CountDownWithARackInHand();
  InteractionSystem::Instance()->OnAssetPlaceClick.Raise();
  EXPECT_TRUE(AdShows());
  // Six seconds outlast the gap and the idle interval, both 5, so that the second request is taken
  // up as well.
  Play("bot watch-ad\n wait 6");

  CountDownWithARackInHand();
  Caller().CancelInvokedAutoAd();
  EXPECT_FALSE(AdShows());
  InteractionSystem::Instance()->OnInteractionPlaced.Raise();
  EXPECT_TRUE(AdShows());
}

TEST_F(PacingTest, TheCounterIsInterruptedOnceAfterEnoughCustomers) {
  StartAt(3);
  EXPECT_TRUE(ServeTwo());
  EXPECT_TRUE(Caller().NeedToPlayInterstitial(true));
  Play("bot watch-ad");
  // The same two customers that were enough before the ad are not enough now, because the ad began
  // a new gap.
  EXPECT_FALSE(ServeTwo()) << "inside the gap";
  EXPECT_FALSE(Caller().NeedToPlayInterstitial(true));
}

TEST_F(PacingTest, SimplifiedPacingFollowsTheIdleTimerAlone) {
  ServeRemoteValues(R"({"simplifiedInters": true})");
  StartAt(3);
  EXPECT_TRUE(Caller().NeedToPlayInterstitial(true));
  Play("bot watch-ad");
  EXPECT_FALSE(Caller().NeedToPlayInterstitial(true));
}

TEST_F(PacingTest, AnAnnouncedInterstitialPaysTwoEnergyUnlessItIsClosedAtOnce) {
  ServeRemoteValues(R"({"interstitialReward": true})");
  StartAt(3);
  ServeTwo();
  EXPECT_TRUE(Caller().NeedToPlayInterstitial(true));
  // The remembered energy keeps its value into the next script. The watched ad adds 2, and the
  // total is still only 2 higher after the second ad, which is closed at once and so pays nothing.
  Play(R"(remember energy
          sees short break
          bot watch-ad
          expect energy == $energy+2
          sees-no short break
          wait 5)");
  Caller().PlayAutoInterstitial(false);
  Play(R"(until ad == Interstitial
          tap AdClose
          wait 2
          expect energy == $energy+2)");
  EXPECT_EQ(Object::FindByName("BlackCircle"), nullptr);
}

TEST_F(PacingTest, ThePaidPromptShowsThoughItsRemoteValueCameAfterPlayStarted) {
  ServeRemoteValues(R"({"interstitialReward": true})");
  StartAt(3);
  ASSERT_TRUE(ABTestData::RewardsForInterstitial());
  Caller().PlayAutoInterstitial(false);
  Play("wait 0.5\n sees AD break in : 5");
  EXPECT_TRUE(Caller().promptDoubleRewardRt->ActiveInHierarchy());
  EXPECT_FALSE(Caller().promptRt->ActiveSelf());
}

TEST_F(PacingTest, TheAdBreakPanelWithNothingToShowWaitsForThePlayerToCloseIt) {
  ServeRemoteValues(R"({"interstitialReward": true})");
  // With no fill on either network the panel has no ad to give way to, so it must stay until it is
  // closed.
  StandIns().failing = {ServiceFault::AdMobFill, ServiceFault::MaxFill};
  StartAt(3);
  Caller().ShowAdBreakPanel(AdCallLocation::Auto);
  Play("wait 3\n sees short break\n tap AdBreakClose\n touchable ShopButton");
}

}  // namespace
}  // namespace Tillory::Quornfield
