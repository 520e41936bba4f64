/*
 * Drives the hidden developer screen as a tester would: tapping the version label, typing the
 * password, then using the cheats, the tuning sliders and the A/B cards. The fixture makes a test
 * build with a known password before any game starts, and most tests stage a level and unlock the
 * screen before they tap a cheat. Results are read from script values, live components and the
 * log. Reloads and wipes get special care, because they replace the world while the player's files
 * remain. The last test needs no game and checks small layout helpers on bare objects.
 */
#include "arcade/screen_physics.h"
#include "arcade/side_scroller.h"
#include "core/item_manager.h"
#include "core/static_data_manager.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "hub/developer_settings.h"
#include "hub/editing_aids.h"
#include "hub/ui_manager.h"
#include "monetization/ads_test.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "store/box_manager.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;

class DeveloperToolsTest : public AdsTest {
 protected:
  // Runs before a test's first Play, so the game starts with these settings. A test that needs
  // others must change them before it plays.
  DeveloperToolsTest() {
    Setting().buildType = BuildType::Test;
    Settings::Get<DeveloperSettings>().password = "tinopener";
  }

  void TapVersion(int times) {
    for (int i = 0; i < times; ++i) driver.Tap("Version");
  }
  // Needs the settings button within reach, and leaves the developer screen open, so a cheat can
  // be tapped straight away.
  void Unlock() {
    driver.Tap("SettingsButton");
    TapVersion(11);
    Play("tap DevPasswordField\n type tinopener\n tap DevPasswordConfirm");
  }
  void StartUnlocked(int level) {
    Play(fmt::format("stage level {}", level));
    Unlock();
  }
  // Types into the card of one test, then taps the button inside it that bears the test's own
  // name, which applies that card alone.
  void Enter(ABTestType test, std::string_view text) {
    Play(fmt::format("tap ABTestCard_{0}/NewValue\n type {1}\n tap ABTestCard_{0}/{0}", EnumName(test), text));
  }
};

TEST_F(DeveloperToolsTest, OpenOnlyAfterElevenQuickTapsAndThePassword) {
  Play("stage level 1\n tap SettingsButton");
  TapVersion(10);
  // The pause breaks the run of taps. Ten before it and ten after make twenty, yet the field stays
  // shut until the eleventh tap of the second run.
  driver.Wait(1.1f);
  TapVersion(10);
  EXPECT_FALSE(driver.CanTap("DevPasswordField"));
  TapVersion(1);
  // The password is case-sensitive, is not shown as typed, and can be confirmed with Enter as well
  // as with the button.
  Play(R"(
    tap DevPasswordField
    type Tinopener
    tap DevPasswordConfirm
    untouchable CheatCash 0
    tap DevPasswordField
    type tinopener
    sees-no tinopener
    key press Enter
    touchable CheatCash
    text-fits
    tap CheatsClose
    touchable SettingsButton)");
  EXPECT_FALSE(log.Logged("tinopener"));
}

TEST_F(DeveloperToolsTest, StayShutWithoutAPasswordInTheSettings) {
  // An untouched field equals an empty password, so a plain comparison would let anyone in here.
  Settings::Get<DeveloperSettings>().password.clear();
  Play("stage level 1\n tap SettingsButton");
  TapVersion(11);
  Play("tap DevPasswordConfirm\n untouchable CheatCash 0");
}

TEST_F(DeveloperToolsTest, DoNotExistInAProductionBuild) {
  Setting().buildType = BuildType::Production;
  Play("stage level 1\n tap SettingsButton\n touchable SettingsClose\n untouchable Version 0");
  // Calls the manager directly, as the label is out of reach in this build. Twelve calls are more
  // than the eleven taps that open the screen in a test build.
  for (int i = 0; i < 12; ++i) UIManager::Instance()->EnableCheatPanel();
  UIManager::Instance()->CheckCheatPassword();
  EXPECT_FALSE(Object::FindByName("DeveloperScreen"));
}

TEST_F(DeveloperToolsTest, GiveBalancesAndLevelsButNeverWipeTheExperience) {
  StartUnlocked(1);
  // The three experience cheats add 10 + 100 + 500 = 610. At the end the stored experience is set
  // far above what the level needs, and a further level-up must leave it as it is, not pull it
  // down to a level's threshold.
  Play(R"(
    tap CheatCash
    tap CheatEnergy
    expect cash == 2000000
    expect energy == 20000
    tap CheatLevelUp
    until level == 2
    remember xp
    tap CheatXp10
    tap CheatXp100
    tap CheatXp500
    expect xp == $xp+610
    tap CheatLevel50
    tap CheatsClose
    bot clear-pop-ups
    until level == 50
    stage pref UserXP 90000000
    tap DevOpen
    tap CheatLevelUp
    expect xp == 90000000)");
}

TEST_F(DeveloperToolsTest, SkipTheTutorial) {
  Play("bot start\n tap TutorialNext\n wait 3\n tap TutorialNext\n wait 3");
  Unlock();
  Play("tap CheatSkipTutorial\n expect tutorialStep == 21");
}

TEST_F(DeveloperToolsTest, StockAndClearTheShop) {
  StartUnlocked(1);
  Play(R"(
    tap CheatFillRacks
    expect shelfItems > 30
    tap CheatBulkBoxes
    until boxes.count >= 100
    wait 1
    tap CheatClearBoxes
    expect boxes.count == 0
    tap CheatTrolley
    tap CheatBattery
    wait 1)");
  EXPECT_EQ(Playtest::FindAll("BatteryBox").size(), 1);
}

TEST_F(DeveloperToolsTest, FlattenTheTrolleysBattery) {
  // The trolley is bought, unpacked and set down by way of the ordinary screens. Its charge is
  // then staged at 0.9, so that the cheat has something to drain.
  Play(R"(
    stage level 8
    tap ShopButton
    tap ServicesButton
    tap TrolleyService/Buy
    tap StoreClose
    tap GotIt
    wait 3
    goto TrolleyCrate
    tap ActionButton
    walk 0 9
    look 0 25
    tap OpenButton
    wait 0.6
    tap BuildPlace
    wait 0.6
    stage charge 0.9)");
  Unlock();
  Play("tap CheatTrolley\n expect trolley.charge <= 0");
}

TEST_F(DeveloperToolsTest, SwitchTimeAdsAndCrashes) {
  StartUnlocked(3);
  Play(R"(
    until banner == true
    tap CheatAds
    until banner == false)");
  // The same cheat takes down the banner and blocks interstitials, and a second tap undoes both.
  EXPECT_TRUE(*AdsManager::BlockInterstitials);
  // A frame at 60 per second lasts 16.7 ms, which is shown rounded as 17.
  Play(R"(
    tap CheatAds
    until banner == true
    remember minutesLeft
    tap CheatHour
    expect minutesLeft == $minutesLeft-60
    tap CheatLanguages
    touchable LanguageNext
    tap CheatArcade
    tap CheatSpeed
    tap CheatFps
    wait 2
    sees FPS: 60 (17 ms)
    sees Max FPS: 60 | Min FPS: 60
    sees Play Time: 00:06
    sees Allocated:)");
  EXPECT_FALSE(*AdsManager::BlockInterstitials);
  for (const char* game : {"VavazoVizov", "RovevEdo"}) {
    EXPECT_FALSE(Playtest::Find(game)->Get<SideScroller>()->_playerCol->Enabled()) << game;
  }
  EXPECT_EQ(Time::Scale(), 3);

  Play("stage stock\n remember shelfItems");
  // Puts the stocked shelves on file, so that the count remembered above can be compared after the
  // reload.
  RackManager::Instance()->SaveRack(false, false);
  Play("tap CheatReload");
  // The new world has loaded nothing yet: what it would save now must not reach the player's files.
  EXPECT_FALSE(StaticDataManager::rackDataLoaded || StaticDataManager::boxDataLoaded ||
               StaticDataManager::shopDatalLoaded);
  // The three saves are called by hand between the reload and the restore. Had the rack save
  // written the empty world, the shelf count at the end of the test would be wrong.
  RackManager::Instance()->SaveRack(false, false);
  BoxManager::Instance()->SaveData();
  ItemManager::Instance()->SaveData();
  Play("bot start");
  // The first start and the reload make two loads. The tripled speed must not carry over into the
  // second.
  EXPECT_EQ(Application::WorldLoadCount(), 2);
  EXPECT_EQ(Time::Scale(), 1);
  Play("expect level == 3\n expect shelfItems == $shelfItems\n touchable SettingsButton");
}

TEST_F(DeveloperToolsTest, TuningReachesThePlayerAndOutlivesAReload) {
  StartUnlocked(1);
  Play("tap CheatTuning\n text-fits");
  for (const char* key : {"MoveSpeed", "LookSpeed", "JumpForce", "GravityPull", "ThrowForce", "PickupSpeed",
                          "FPSHeight", "PlaceItemSpeedTime", "FOV", "InteractioRayDistance"}) {
    Play(fmt::format("slide Tune{} 1", key));
  }
  // Looks the components up afresh on each call, because the reload replaces the player. The order
  // must match the list of expected values below.
  const auto tuned = [] {
    const auto* legs = Playtest::Player()->Get<Brackwen::FirstPersonController>();
    const auto* hands = Playtest::Player()->Get<PlayerInteractionController>();
    return std::vector{legs->MoveSpeed,
                       legs->RotationSpeed,
                       legs->JumpHeight,
                       legs->Gravity,
                       hands->ThrowForce,
                       hands->PickupSpeedTime,
                       Playtest::Player()->Get<CharacterController>()->Height(),
                       InteractionSystem::Instance()->PlaceItemSpeedTime,
                       Camera::Main()->fieldOfView,
                       hands->rayDistance};
  };
  // The upper end of each slider, in the order above. For gravity that is the largest number, -2,
  // and so the weakest pull.
  const auto atTheTop =
      testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{12, 1.5f, 3, -2, 20, 1.5f, 2.2f, 1.5f, 100, 12});
  EXPECT_THAT(tuned(), atTheTop);

  Play("tap TuningRestart\n bot start");
  Unlock();
  Play("tap CheatTuning\n wait 0.1");
  EXPECT_THAT(tuned(), atTheTop);
  // With both speeds turned down again, the player must still be able to walk to a target.
  Play("slide TuneMoveSpeed 0.3\n slide TuneLookSpeed 0.2\n tap TuningClose\n goto Laptop");
}

TEST_F(DeveloperToolsTest, WipingThePreferencesLeavesNothingOfTheOldGame) {
  Play("stage pref MusicVolLevel 0.1");
  StartUnlocked(2);
  Play(R"(
    remember minutesLeft
    tap CheatHour
    tap CheatTuning
    tap TuningClearPrefs
    bot start
    expect cash == 40
    expect level == 1
    expect tutorialStep == 0
    expect minutesLeft >= $minutesLeft)");
  EXPECT_EQ(Prefs::MusicVolLevel(), 0.5f);
}

TEST_F(DeveloperToolsTest, TheABTesterStoresOnlyWhatFitsACard) {
  using enum ABTestType;
  StartUnlocked(1);
  Play("tap CheatABTests\n sees Firebase Status: Initialized and Remote Data Fetched\n sees Applied Value: 10");

  // A case without a refusal must be accepted. With one, the stored number must be what it was
  // before and the log must hold exactly that error.
  struct Case {
    ABTestType test;
    const char* typed;
    int stored;
    const char* refusal = nullptr;
  };
  // The order matters, since a refused text is checked against the value the case before it
  // stored: "7.5" leaves the 77, and "nobody" leaves the 2 of "gadsmeAdverty". Named options are
  // stored as numbers.
  for (const auto& [test, typed, stored, refusal] :
       std::vector<Case>{{EnergyRewardScaled, "77", 77},
                         {EnergyRewardScaled, "7.5", 77, "wrong DataType for Free energy"},
                         {DeliveryTimeCalculation, "base15,queue0.05", 4},
                         {NoInterstitials, "TRUE", 1},
                         {NoInterstitials, "0", 1, "wrong DataType for No interstitials"},
                         {TimedDoubleProfit, "true", 1},
                         {ImmersiveAdsWaterfall, "gadsmeAdverty", 2},
                         {ImmersiveAdsWaterfall, "nobody", 2, "wrong DataType for Ad board networks"},
                         {AdsIntroduction, "ads", 0, "wrong DataType for Ads introduction"}}) {
    SCOPED_TRACE(typed);
    Enter(test, typed);
    EXPECT_EQ(ABTestData::Value(test), stored);
    // Taking the errors also clears them, which the check for an empty log further down relies on.
    if (refusal) EXPECT_THAT(log.TakeErrors(), ElementsAre(refusal));
    if (!refusal) Play(fmt::format("sees Applied Value: {}", typed));
  }
  // The introduction is not taken from the card, but its value is named.
  Enter(AdsIntroduction, "0");
  EXPECT_EQ(ABTestData::Value(AdsIntroduction), 0);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  Play("sees Applied Value: LevelThree");
  // Here the value is only typed, and the button for all cards applies it.
  Play("tap ABTestCard_IdleAdsInterval/NewValue\n type 45\n tap ABTestsApplyAll");
  EXPECT_EQ(ABTestData::IdleAdsIntervalValue(), 45);
}

using EditingAidsTest = EngineTest;

TEST_F(EditingAidsTest, PutWidgetsBackFillSlotsAndFindTheLargestCollider) {
  Object* root = Object::Create("Root");
  RectTransform* rect = RectTransform::Of(root->AddChild("Slot"));
  auto* task = root->Add<temptask>();
  task->rects = {rect};
  rect->SetAnchoredPosition({3, 4});
  task->getobjs();
  task->SavePos();
  // Moves the widget away after saving, so only apply can bring it back to (3, 4).
  rect->SetAnchoredPosition({});
  task->apply();
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(3, 4));

  auto* filler = root->Add<CreateEmptyItems>();
  filler->item = {"Item", [](Object*) {}};
  filler->CreateAll();
  EXPECT_TRUE(rect->Owner()->FindChild("Item"));

  // Without a collider there is no largest one, and the result is null.
  EXPECT_FALSE(RacksSafeZoneEditor::GetTheRackLargestCol(root));
  // Largest does not mean volume: 9 x 9 x 1 loses to 2 x 1 x 2. Of the two that are 2 deep, the
  // wider one is expected.
  for (const Vec3& size : {Vec3(9, 9, 1), Vec3(1, 1, 2), Vec3(2, 1, 2)}) root->Add<BoxCollider>(size);
  EXPECT_EQ(RacksSafeZoneEditor::GetTheRackLargestCol(root)->Size(), Vec3(2, 1, 2));
}

}  // namespace
}  // namespace Tillory::Quornfield
