/*
 * Checks the level-up pop-up against the stored experience: when it shows, what it unlocks and
 * which levelCompleted events go out. A case stages a level by script, writes experience through
 * Prefs and closes the pop-up with ClosePopUp, which fails when none comes and so doubles as a
 * check.
 */
#include "core/item_manager.h"
#include "engine/io/preferences.h"
#include "hub/hub_test.h"

namespace Tillory::Quornfield {
namespace {
using testing::ElementsAre;

class Levels : public HubTest {
 protected:
  // FindMeLevel fills both bounds by reference; the upper one is dropped.
  static int StartOf(int level) {
    int min = 0;
    int max = 0;
    ItemManager::Instance()->FindMeLevel(level, min, max);
    return min;
  }
  void ClosePopUp() { Play("touchable LevelUpClose 5\ntext-fits\ntap LevelUpClose\nwait 3"); }
  // As customers bring it: the bar has filled a little before the experience lands on `xp`.
  void Approach(int xp) {
    Prefs::SetUserXp(xp - 10);
    driver.Wait(1.5f);
    Prefs::SetUserXp(xp);
  }
};

TEST_F(Levels, LandingOnABandsBeginningOrJumpingOverSeveralAnnouncesWhatTheyUnlock) {
  Play("stage level 4");
  EXPECT_TRUE(Hub().basketBallDoors->ActiveSelf());
  Preferences::DeleteKey("NEW_LICENSE_AVAILABLE");
  // From level 4 straight into 7, so one event stands for three levels. It names the level before
  // the one reached, hence 6 below and no 4 or 5.
  Prefs::SetUserXp(StartOf(7) + 1);
  Play("touchable LevelUpClose 5\nexpect level == 7\nsees New licence");
  ClosePopUp();
  EXPECT_FALSE(Hub().basketBallDoors->ActiveSelf());
  EXPECT_FALSE(Hub().arcadeDoors->ActiveSelf());
  EXPECT_TRUE(Preferences::GetBool("NEW_LICENSE_AVAILABLE"));
  EXPECT_TRUE(Prefs::IntroduceAds());

  Approach(StartOf(8));
  Play("touchable LevelUpClose 5");
  ClosePopUp();
  EXPECT_THAT(Sent("levelCompleted", "level"), ElementsAre("3", "6", "7")) << "the staging, the jump, the landing";
}

TEST_F(Levels, ExperienceDuringThePopUpNeitherCutsItShortNorIsLost) {
  Play("stage level 1");
  Approach(StartOf(2));
  driver.WaitUntil("the pop-up", 3, [] { return Hud().fullScreenUIVisible; });
  // Raised while the first pop-up is still open, so the second ClosePopUp below passes only if
  // this rise was kept.
  Prefs::SetUserXp(StartOf(3));
  ClosePopUp();
  ClosePopUp();
  EXPECT_FALSE(Hud().fullScreenUIVisible);
  EXPECT_THAT(Sent("levelCompleted", "level"), ElementsAre("1", "2"));
}

TEST_F(Levels, TheEndOfTheLastBandIsAnnouncedOnce) {
  Play("stage level 1");
  const ItemManager& catalogue = *ItemManager::Instance();
  Prefs::SetUserXp(catalogue.FindMeLevelMaxExp(catalogue.FindMeMaxLevel() - 1));
  ClosePopUp();
  // Adding nothing runs the update again on an unchanged total, which must not announce the level
  // twice.
  Hub().AddUpdate_UserXp(0);
  driver.Wait(3);
  EXPECT_FALSE(Hud().fullScreenUIVisible);
  Play("restart\nbot start\nwait 3");
  EXPECT_FALSE(Hud().fullScreenUIVisible);
}

TEST_F(Levels, ThePopUpCanBeForcedWithoutExperience) {
  Play("stage level 1");
  Hud().LevelUp();
  ClosePopUp();
  Play("expect level == 1\nexpect xp == 0\nuntouchable LevelUpClose");
}

}  // namespace
}  // namespace Tillory::Quornfield
