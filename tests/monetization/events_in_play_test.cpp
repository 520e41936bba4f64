/*
 * Plays short scripted sessions in the running game and then reads back what reached ByteBrew and
 * Firebase, or how served remote values changed the play. Counts are compared with a count taken
 * earlier in the same test, so events from staging a level do not matter.
 */
#include "monetization/ads_test.h"
#include "monetization/g_ads_me.h"
#include "store/order_system.h"

namespace Tillory::Quornfield {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using EventsInPlay = AdsTest;

TEST_F(EventsInPlay, BuyingLevellingAndEndingADayAreReported) {
  // Stored before the first Play, so that the session begins with a day that is nearly over and
  // EndDay can become touchable while the script waits for it.
  Preferences::SetInt("RemainingDayTime", 5);
  Play(R"(stage level 3
          tap ShopButton
          tap GrowthButton
          tap License2/Buy
          tap OffersButton
          tap FreeCash
          bot watch-ad
          tap StoreClose
          goto ShopDoor
          tap ShopDoor
          touchable EndDay 120
          tap EndDay
          wait 1)");
  for (const char* event : {"languageSelected", "tutorialInProgress", "levelCompleted", "itemPurchased", "dayEnded"}) {
    EXPECT_THAT(Sent("ByteBrew", event), Not(IsEmpty())) << event;
    EXPECT_THAT(Sent("Firebase", event), Not(IsEmpty())) << event;
  }
  // The parameters arrive as text, so level 3 is matched as "3".
  EXPECT_THAT(Sent("Firebase", "levelProgression"),
              Contains(With({{"ProgressionType", "Started"}, {"LevelNumber", "3"}})));
  EXPECT_THAT(Sent("ByteBrew", "transactionSink"), Contains(With({{"currencySink", "license"}})));
  EXPECT_THAT(Sent("ByteBrew", "transactionSource"), Contains(With({{"currencySource", "freeCash"}})));
}

TEST_F(EventsInPlay, ABoardCountsAnImpressionOnlyWhileThePlacementsAreOn) {
  Play("stage level 1");
  GAdsMe::SetPlacementsOn(false);
  const size_t before = Sent("ByteBrew", "adImpressionCompleted").size();
  Play("walk 10 3\n look 0\n wait 3");
  EXPECT_EQ(Sent("ByteBrew", "adImpressionCompleted").size(), before);

  // The test never switches the placements back on itself. Opening and closing the shop is the
  // only step in between, and after it the same spot in front of the board must count.
  Play("tap ShopButton\n tap StoreClose\n wait 3");
  const auto impressions = Sent("ByteBrew", "adImpressionCompleted");
  ASSERT_GT(impressions.size(), before);
  EXPECT_THAT(impressions.back(), With({{"type", "immersive"}, {"network", "gadsme"}}));
}

TEST_F(EventsInPlay, RemoteValuesSetTheWaitForADeliveryAndThePriceOfSkippingIt) {
  ServeRemoteValues(R"({"fasterDeliveryValues": "base15,queue0.05", "energyMinuteDelivery": 9})");
  Play(R"(stage level 1
          remember energy
          tap ShopButton
          tap GoodsButton
          tap AppleRow/AddToCart
          tap CartBuy
          tap StoreClose)");
  // The "base15" part gives the 15 seconds for this small order; the tolerance of 3 covers the
  // time the last script steps take.
  EXPECT_NEAR(OrderSystem::Instance()->SecondsLeft(), 15, 3);
  Play("tap SkipForEnergy\n expect energy == $energy-9");
}

}  // namespace
}  // namespace Tillory::Quornfield
