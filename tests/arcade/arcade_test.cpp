/*
 * Plays the arcade cabinets and the basketball hoop through scripted input, then compares the
 * state of the game objects with their tuning. A cabinet test pays through PayForAGame, which
 * leaves the game on its start screen, and may go round again with CrashAndPlayAgain. Frame-rate
 * tests repeat the same input at 30 and 60 frames a second and compare positions at equal times.
 * The last test needs only the engine and checks the callbacks of an empty panel.
 */
#include "arcade/arcade_rovev_edo.h"
#include "arcade/arcade_vavazo_vizov.h"
#include "arcade/basket_ball.h"
#include "arcade/pipe.h"
#include "player/interaction_system.h"
#include "playtest/arcade_player.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

class ArcadeTest : public GameTest {
 protected:
  // The preference and the level are staged before the walk to the cabinet. The reference returned
  // is to the cabinet in use, which must exist once the start button can be touched.
  SideScroller& PayForAGame(const std::string& name) {
    Play("stage pref " + name + " 1\nstage level 7\ngoto " + name + "\ntap " + name +
         "\ntap ArcadePlay\ntouchable ArcadeTapToStart");
    return *Playtest::CabinetInUse();
  }
  // Nobody steers here: the game is left to crash by itself within the 30 seconds allowed.
  void CrashAndPlayAgain() { Play("touchable ArcadePlayAgain 30\ntap ArcadePlayAgain\ntouchable ArcadeTapToStart"); }
};

TEST_F(ArcadeTest, ThePlanesHardestStepCanBeFlownAndTheNextGameStartsWithWholeGaps) {
  const SideScroller& game = PayForAGame("VavazoVizov");
  Play("bot arcade 80");
  // Steps count from 0, so the last of n levels is step n - 1.
  EXPECT_EQ(game.DifficultyStep() + 1, std::ssize(game.tuning.difficultyLevels));
  // An obstacle has whole gaps when both of its halves lie at their local origin.
  const auto isDisplaced = [](const RectTransform* obstacle) {
    const Pipe& pipe = *obstacle->Owner()->Get<Pipe>();
    return pipe._up->LocalPosition() != Vec3() || pipe._rt->LocalPosition() != Vec3();
  };
  // Without a displaced obstacle before the crash, finding none after it would prove nothing.
  ASSERT_TRUE(std::ranges::any_of(game._obstacles.Members(), isDisplaced));
  CrashAndPlayAgain();
  EXPECT_TRUE(std::ranges::none_of(game._obstacles.Members(), isDisplaced));
}

TEST_F(ArcadeTest, ThePlanesWreckFallsOnPastTheGroundAndTheLooseCoinsLieAtTheRightEnd) {
  auto& game = dynamic_cast<ArcadeVavazoVizov&>(PayForAGame("VavazoVizov"));
  ASSERT_FALSE(game._coins.empty());
  for (const auto& coin : game._coins) {
    EXPECT_TRUE(coin->Owner()->ActiveSelf());
    EXPECT_EQ(coin->AnchoredPosition(), Vec2(game._screenWidthHalf, game.scenery.back().startPos.y));
  }
  float lowest = game._playerRB->Height();
  // The height is sampled after every frame, because the lowest point may have passed by the time
  // the script returns. The hook refers to a local variable, so it is taken off again below.
  driver.afterFrame = [&] { lowest = std::min(lowest, game._playerRB->Height()); };
  // Untouched, the plane drops onto the ground.
  Play("tap ArcadeTapToStart\ntouchable ArcadePlayAgain 30");
  driver.afterFrame = nullptr;
  EXPECT_LT(lowest, game.screenBottom.y - 50);
}

TEST_F(ArcadeTest, TheSkatersHardestStepCanBeRunAndTheBirdsStayAsFrequentInTheNextRun) {
  const auto& game = dynamic_cast<ArcadeRovevEdo&>(PayForAGame("RovevEdo"));
  Play("bot arcade 600");
  EXPECT_EQ(game.Speed(), game.tuning.playerMaxSpeed);
  EXPECT_EQ(game.BirdChance(), game.birds.maxBirdProb);
  CrashAndPlayAgain();
  // A new run starts with the chance already at its maximum, not at the value the first run began
  // with.
  EXPECT_EQ(game.BirdChance(), game.birds.maxBirdProb);
}

TEST_F(ArcadeTest, BothGamesPlayTheSameAt30And60FramesASecond) {
  for (const char* name : {"VavazoVizov", "RovevEdo"}) {
    const SideScroller& game = PayForAGame(name);
    std::vector<Vec3> seen;
    for (const float fps : {30, 60}) {
      driver.frameSeconds = 1 / fps;
      driver.Touch(PointerPhase::Down, 0, Input::ScreenSize() / 2.0f);
      driver.Touch(PointerPhase::Up, 0, Input::ScreenSize() / 2.0f);
      // The two touches count as two frames. At 30 frames a second that leaves 13 frames to wait,
      // at 60 it leaves 28, so both runs are looked at after half a second.
      driver.Wait(0.5f - 2 / fps);
      // Distance, height and score share one vector, so a single comparison covers them; a score
      // that differs by 1 already fails it.
      seen.emplace_back(game._obstacles.Members()[0]->AnchoredPosition().x, game._playerRB->Height(), game.Score());
      CrashAndPlayAgain();
    }
    EXPECT_LT(glm::distance(seen[0], seen[1]), 0.01) << name;
    Play("tap ArcadePause\ntap ArcadeQuit\nwait 1.5");
  }
}

TEST_F(ArcadeTest, AGameLeftWhileItsPauseScreenClosesStaysStopped) {
  for (const char* name : {"VavazoVizov", "RovevEdo"}) {
    const SideScroller& game = PayForAGame(name);
    // Quit follows Resume at once, while the pause screen is still closing.
    Play("tap ArcadeTapToStart\nwait 0.3\ntap ArcadePause\nwait 1\ntap ArcadeResume\ntap ArcadeQuit\nwait 1.5");
    const float obstacle = game._obstacles.Members()[0]->AnchoredPosition().x;
    const float player = game._playerRB->Height();
    Play("wait 3");
    EXPECT_EQ(game._obstacles.Members()[0]->AnchoredPosition().x, obstacle) << name;
    EXPECT_EQ(game._playerRB->Height(), player) << name;
    EXPECT_FALSE(InteractionSystem::Instance()->isArcadeMachineActivated) << name;
  }
}

TEST_F(ArcadeTest, TheHoopPlaysTheSameAt30And60FramesASecond) {
  Play("stage level 5\nbot clear-ads");
  const BasketBall& ball = *Playtest::Find("BasketBall")->Get<BasketBall>();
  std::vector<Vec3> inFlight;
  for (const float fps : {30, 60}) {
    driver.frameSeconds = 1 / fps;
    Play("goto BasketBall\ntap ActionButton\nwait 0.5\nwalk 27.3 13\nface Ring\nhold ActionButton 0.5\nwait 0.4");
    inFlight.push_back(ball.Owner()->Position());
    Play("wait 1\nbot clear-ads");
    // The streak is 1 after the first throw and 2 after the second, so both went in.
    EXPECT_EQ(ball.Streak(), std::ssize(inFlight)) << fps;
    Play("wait 7\nbot clear-ads");
  }
  EXPECT_LT(glm::distance(inFlight[0], inFlight[1]), 0.1f);
}

TEST_F(ArcadeTest, ABallThatLeavesTheCourtDoesNotKnockABoxOutOfTheHands) {
  Play("stage level 5\nstage delivery Apple\nwait 3\ngoto AppleBox\ntap ActionButton\nwait 1");
  ASSERT_TRUE(InteractionSystem::Instance()->isBoxInHold);
  const BasketBall& ball = *Playtest::Find("BasketBall")->Get<BasketBall>();
  ball.Owner()->SetPosition({27, 1, 5});
  driver.Wait(1);
  // The ball must be back at its spawn point within a second, without the box being dropped.
  EXPECT_LT(glm::distance(ball.Owner()->Position(), ball.basketBallSpawnPoint->Position()), 0.05);
  EXPECT_TRUE(InteractionSystem::Instance()->isBoxInHold);
}

using PanelMangerTest = EngineTest;

TEST_F(PanelMangerTest, APanelWithoutElementsNeverAnswers) {
  PanelManger* const panel = Object::Create("Panel")->Add<PanelManger>();
  int answers = 0;
  // With nothing to animate, neither callback is called, and even Close leaves the panel active.
  panel->Open([&] { ++answers; });
  panel->Close([&] { ++answers; });
  Play(1);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(panel->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace Tillory::Quornfield
