/*
 * Feeds scripted keys, mouse movements and touches to the player in the running game and reads
 * back motion, step sounds, vibration and view angles. Play and StandAt advance frames, so input
 * has taken effect by the time a check reads it. Several tests keep a reference to the live input
 * or sound state and look at it between scripts.
 */
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "hub/controls_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_setting.h"
#include "player/brackwen_inputs.h"
#include "player/player_test.h"

namespace Tillory::Quornfield {
namespace {

using Playtest::Player;
using ControlsTest = PlayerTest;

TEST_F(ControlsTest, MotionIsTheSameAtAnyFrameRate) {
  struct Motion {
    float walked, jumped, turned, dragged;
  };
  // Runs the same script at a given frame rate and returns four measurements. The player starts at
  // the origin with yaw 90, which faces along x, so the final x is the distance walked.
  const auto measure = [&](int framesPerSecond) {
    driver.frameSeconds = 1.0f / framesPerSecond;
    Motion motion{};
    StandAt({}, 90);
    Play("key down W \n wait 2 \n key up W \n wait 0.5");
    motion.walked = Player()->Position().x;
    // The peak has to be sampled every frame, because the player has landed again by the end of
    // the script. The hook refers to the local motion and is cleared before it goes out of scope.
    driver.afterFrame = [&] { motion.jumped = std::max(motion.jumped, Player()->Position().y); };
    Play("key press Space \n wait 1.5 \n mouse 300 0 \n wait 0.2");
    driver.afterFrame = nullptr;
    motion.turned = Player()->EulerAngles().y - 90;
    Play("touch down 0 600 300 \n touch move 0 900 300 \n wait 1 \n touch up 0");
    // The yaw still contains the mouse turn, so both the starting 90 degrees and that turn are
    // taken off.
    motion.dragged = Player()->EulerAngles().y - 90 - motion.turned;
    return motion;
  };
  const Motion usual = measure(60);
  for (const int rate : {24, 144}) {
    const Motion motion = measure(rate);
    EXPECT_NEAR(motion.walked, usual.walked, 0.25f) << rate;
    EXPECT_NEAR(motion.jumped, usual.jumped, 0.02f) << rate;
    EXPECT_NEAR(motion.turned, usual.turned, 0.01f) << rate;
    EXPECT_NEAR(motion.dragged, usual.dragged, 1) << rate;
  }
}

TEST_F(ControlsTest, StepsAreHeardOnlyWhileTheFeetMoveOnTheGround) {
  const ContinuesSoundDatum& steps =
      SoundManager::Instance()->GetContinuesSoundDatum(ContinuesSoundType::PlayerWalking);
  StandAt({}, 90);
  Play("key down W \n wait 0.6");
  EXPECT_FALSE(steps._isMuted);
  Play("key press Space \n wait 0.2");
  // Makes sure the player really is in the air, or the muted steps would prove nothing about
  // jumping.
  ASSERT_GT(Player()->Position().y, 0.1f);
  EXPECT_TRUE(steps._isMuted);
  Play("wait 1.2");
  EXPECT_FALSE(steps._isMuted);
  // Into whatever stands in the way, until the feet no longer move.
  float x = 0;
  // Each pass compares the position with that of a second ago and stops once they differ by 0.05
  // or less. The limit of 30 passes keeps a player who never meets an obstacle from looping for
  // ever.
  for (int second = 0; second < 30 && std::abs(Player()->Position().x - x) > 0.05f; ++second) {
    x = Player()->Position().x;
    Play("wait 1");
  }
  ASSERT_NEAR(Player()->Position().x, x, 0.05f);
  // W is still down, so the player counts as walking although the steps are silent: the sound
  // follows the movement of the feet, not the key alone.
  EXPECT_TRUE(SoundManager::Instance()->playerIsWalking);
  EXPECT_TRUE(steps._isMuted);
  Play("key up W");
}

// Both zones take up again from where the fingers rest; a thumb that has slid off the stick's zone waits to lift.
TEST_F(ControlsTest, SwitchingOffInMidStrideStopsTheFeetAndTheZonesGoOnFromWhereTheFingersRest) {
  const Brackwen::BrackwenInputs& input = *Player()->Get<Brackwen::BrackwenInputs>();
  Play("touch down 0 200 500 \n touch move 0 200 200 \n touch down 1 800 300 \n touch move 1 850 300");
  // The finger is 300 pixels from where it went down, far past the stick's reach, so the length is
  // held at 1.
  EXPECT_FLOAT_EQ(glm::length(input.move), 1);
  EXPECT_TRUE(SoundManager::Instance()->playerIsWalking);

  ControlsPanelManager::Instance()->ControlsStatusChange(false);
  EXPECT_FALSE(SoundManager::Instance()->playerIsWalking);
  ControlsPanelManager::Instance()->ControlsStatusChange(true);
  EXPECT_EQ(input.move, Vec2());
  // Finger 0 now starts from its resting place at 200, 200, so 42 pixels to the right give half a
  // push sideways and none forward. Measured from the first touch at 200, 500 it would still push
  // forward.
  Play("touch move 0 242 200 \n touch move 1 950 300");
  EXPECT_NEAR(input.move.x, 0.5f, 0.01f);
  EXPECT_NEAR(input.move.y, 0, 0.01f);
  EXPECT_GT(input.look.x, 0);

  // The finger rests outside the stick's zone when the controls come back, so its later moves are
  // ignored until it lifts and goes down again.
  Play("touch move 0 700 200");
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
  ControlsPanelManager::Instance()->ControlsStatusChange(true);
  Play("touch move 0 650 200");
  EXPECT_EQ(input.move, Vec2());
  Play("touch up 0 \n touch down 0 200 500 \n touch move 0 242 500");
  EXPECT_NEAR(input.move.x, 0.5f, 0.01f);
}

TEST_F(ControlsTest, ALookFingerHeldStillFadesAndEachFingerIsItsOwn) {
  const Brackwen::BrackwenInputs& input = *Player()->Get<Brackwen::BrackwenInputs>();
  Play("touch down 1 800 300 \n touch move 1 860 300");
  const float dragged = input.look.x;
  ASSERT_GT(dragged, 0);
  // At 60 frames a second a still finger loses a quarter of its output each frame.
  driver.Step();
  EXPECT_NEAR(input.look.x, dragged * 0.75f, dragged * 0.01f);
  driver.Step();
  EXPECT_NEAR(input.look.x, dragged * 0.75f * 0.75f, dragged * 0.01f);

  // Lifting another finger clears the look, yet finger 1 keeps its own last position: going from
  // 860 to 760 must still read as a move to the left.
  Play("touch down 2 1000 400 \n touch up 2");
  EXPECT_EQ(input.look, Vec2());
  Play("touch move 1 760 300");
  EXPECT_LT(input.look.x, 0);
}

// The desktop's device logs each vibration. A press held past the vibrations' spacing once gave a second on release.
TEST_F(ControlsTest, OneLongPressOfAButtonThatActsWhileHeldVibratesOnce) {
  // An earlier touch comes first and is given time to pass, so that any vibration of its own falls
  // before the count.
  Play("touch down 0 200 500 \n touch up 0 \n wait 0.5");
  int before = log.Count("Vibration: ");
  Play("hold JumpButton 0.3 \n wait 1");
  EXPECT_EQ(log.Count("Vibration: ") - before, 1);

  UIManager::Instance()->ShowPriceChangePanel(ItemType::Apple);
  driver.Wait(0.5f);
  for (const char* button : {"PricePlus", "PriceMinus"}) {
    before = log.Count("Vibration: ");
    Play(std::string("hold ") + button + " 0.3 \n wait 0.5");
    EXPECT_EQ(log.Count("Vibration: ") - before, 1) << button;
  }
}

TEST_F(ControlsTest, TheMouseIsTheDeviceWhileTheKeyboardSchemeHoldsWhetherOrNotThePointerIsLocked) {
  Play("key press W");
  ASSERT_EQ(Input::Scheme(), ControlScheme::KeyboardMouse);
  Input::SetPointerLocked(false);
  EXPECT_TRUE(Brackwen::FirstPersonController::IsCurrentDeviceMouse());
  // A touch changes the control scheme, and that alone makes the mouse stop being the device.
  Play("touch down 0 600 300 \n touch up 0");
  EXPECT_FALSE(Brackwen::FirstPersonController::IsCurrentDeviceMouse());
}

TEST_F(ControlsTest, PitchIsWrappedAndClamped) {
  // Angles wrap by a full turn before they are limited: -350 + 360 = 10, and 350 - 360 = -10.
  Legs().SetLookPitch(-350);
  EXPECT_FLOAT_EQ(Legs().LookPitch(), 10);
  Legs().SetLookPitch(350);
  EXPECT_FLOAT_EQ(Legs().LookPitch(), -10);
  // The key press puts the keyboard and mouse scheme in force first; the huge mouse movement then
  // stops at 90.
  Play("key press Shift \n wait 0.1 \n mouse 0 5000");
  EXPECT_FLOAT_EQ(Legs().LookPitch(), 90);
}

TEST_F(ControlsTest, TheTrolleyKeyWorksOnlyInATestBuild) {
  Play("key press T");
  EXPECT_FALSE(Legs().IsControllingTrolley());
  AdsSetting::Instance()->buildType = BuildType::Test;
  Play("key press T");
  EXPECT_TRUE(Legs().IsControllingTrolley());
}

TEST_F(ControlsTest, TheDoorwayKnowsOnWhichSideThePlayerIs) {
  // Stepping into the doorway and back out again must not count as having entered.
  Play("walk 0 6.8 \n walk 0 5");
  EXPECT_FALSE(System().isPlayerInShop);
  Play("walk 0 9");
  EXPECT_TRUE(System().isPlayerInShop);
  Play("walk 0 5");
  EXPECT_FALSE(System().isPlayerInShop);
}

TEST_F(ControlsTest, ABoxIsShovedAsideAndAFallEndsAtTheOrigin) {
  Play("stage delivery Oil");
  const Object* box = Playtest::Find("OilBox");
  const Vec3 rest = box->Position();
  StandAt(Flat(rest) - kForward * 1.5f, 0);
  Play("stick 0 1 1");
  EXPECT_GT(glm::distance(box->Position(), rest), 0.5f);

  // A position below the ground is put right within the few frames that StandAt runs.
  StandAt({40, -3, 40}, 0);
  EXPECT_LT(glm::length(Player()->Position()), 0.1f);
}

}  // namespace

}  // namespace Tillory::Quornfield
