/*
 * Holds the loading screen up by withholding data, runs it over several launches and brings it
 * back with a world reload. The tests count how often it ends and which funnel events are sent.
 */
#include "core/static_data_manager.h"
#include "monetization/ads_test.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::Quornfield {
namespace {

class SplashTest : public AdsTest {
 protected:
  void CountEnds() {
    // Loading must already be marked as over when the event is raised, so that listeners can rely
    // on it.
    SplashScreenManager::instance->onSplashScreenEnded.Add(&listener, [this] {
      EXPECT_FALSE(*SplashScreenManager::isLoading);
      ++ends;
    });
  }

  Referable listener;
  int ends = 0;
};

TEST_F(SplashTest, WaitsForTheDataHoweverLongThatTakes) {
  driver.WaitUntil("the data", 10, StaticDataManager::AllDataLoaded);
  CountEnds();
  // One missing piece of data is enough: the bar fills, but the screen stays until the flag
  // returns.
  StaticDataManager::boxDataLoaded = false;
  driver.Wait(40);
  EXPECT_TRUE(SplashScreenManager::instance->bar.Full());
  EXPECT_EQ(ends, 0);

  StaticDataManager::boxDataLoaded = true;
  driver.Wait(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Object::FindByName("SplashScreen"), nullptr);
}

TEST_F(SplashTest, ReportsEachStepOfTheFunnelOnceAnInstall) {
  // Three launches of one install; each event must still be sent once in total.
  Play("wait 2\n tap SplashDiscord\n restart\n bot start\n restart\n bot start");
  for (const char* event :
       {"SplashScreen_Started", "SplashScreen_Half", "SplashScreen_Completed", "socialMediaClicked"}) {
    EXPECT_THAT(Sent("Firebase", event), testing::SizeIs(1)) << event;
  }
}

TEST_F(SplashTest, AReloadShowsTheLoadingScreenWithAnMrecAndEndsInPlay) {
  Play("bot start");
  StaticDataManager::ReloadWorld();
  driver.Wait(1);
  // Listens only after the reload, so the first loading screen's end is not counted.
  CountEnds();
  EXPECT_TRUE(Shows(AdFormat::Mrec));
  Play("text-fits\n bot start");
  EXPECT_FALSE(Shows(AdFormat::Mrec));
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Tillory::Quornfield
