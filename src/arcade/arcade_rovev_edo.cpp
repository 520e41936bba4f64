/*
 * Runs the skating game on top of SideScroller. Update moves the skater and the obstacles, while
 * routines count the score, change the pictures and play out a crash. Payment starts the first
 * two, but points come only once the first tap has set the game running. Hitting an obstacle sets
 * _isFalling, which halts scoring, obstacles and jumps for the second before GameOver.
 */
#include "arcade/arcade_rovev_edo.h"

#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"

namespace Tillory {

using namespace Quornfield;

namespace {
constexpr float kSecondsToGameOver = 1;

void ShowOnly(const RectTransform* slot, int shown) {
  for (int i = 0; i < slot->Owner()->ChildCount(); ++i) slot->Owner()->Child(i)->SetActive(i == shown);
}
}  // namespace

void ArcadeRovevEdo::Start() {
  SideScroller::Start();
  _birdSpawnProb = birds.birdSpawnProb;
}

void ArcadeRovevEdo::ResetGameSettings() {
  SideScroller::ResetGameSettings();
  _isFalling = false;
  _playerImg->SetSprite(_playerStateImgs.front());
  _playerImg->SetVisible(true);
  deathAnimation->Owner()->SetActive(false);

  Vec2 position = _obstaclesStartPos;
  for (RectTransform* slot : _obstacles.Members()) {
    slot->SetAnchoredPosition(position);
    ShowOnly(slot, Random::Range(0, kEasyObstacles));
    // The first slot's x is also the spacing: a start of 500 puts the slots at 500, 1000 and 1500.
    position.x += _obstaclesStartPos.x;
  }
}

void ArcadeRovevEdo::OnGamePaid() {
  StartRoutine(ChangePictures());
  StartRoutine(CountScore());
}

void ArcadeRovevEdo::Update() {
  MoveScenery();
  if (!IsRunning()) return;
  _playerRB->Step(tuning.gravity, Time::Delta());
  // Corrects a step that ended below the ground. A skater moving upwards does not count as
  // grounded, so a fresh jump is not cancelled here.
  if (IsGrounded()) _playerRB->Place(_playerStartPos);
  if (!_isFalling) MoveObstacles();
}

void ArcadeRovevEdo::Jump() {
  if (!IsRunning() || _isFalling || HeightAboveGround() > _landingDist) return;
  SoundManager::Instance()->PlaySound(SoundType::Arcade_Skate_Jump);
  // Set, not added, so that a jump taken early, while still falling, is as strong as one from the
  // ground.
  _playerRB->velocity = tuning.playerJumpForce;
}

void ArcadeRovevEdo::RecycleObstacle(RectTransform* obstacle) {
  const float gap = Random::Range(tuning.obstacleMinDist, tuning.obstacleMaxDist);
  obstacle->SetAnchoredPosition(obstacle->AnchoredPosition() + Vec2(gap, 0));
  const float draw = Random::Range(0.0f, 100.0f);
  // With a bird chance of 20, a draw up to 10 gives the low bird, one up to 20 the high bird, and
  // the rest something on the ground.
  if (draw > _birdSpawnProb) return ShowOnly(obstacle, Random::Range(0, kGroundObstacles));
  ShowOnly(obstacle, draw <= _birdSpawnProb / 2 ? kLowBird : kHighBird);
}

void ArcadeRovevEdo::OnDifficultyRaised() {
  if (Difficulty().type == DifficultyType::Easy) return;
  _birdSpawnProb = std::min(birds.maxBirdProb, _birdSpawnProb + birds.incBirdProb);
}

void ArcadeRovevEdo::OnPlayerTriggered(ScreenCollider* other) {
  if (IsRunning() && !_isFalling && other->Owner()->tag == kArcadeObstacleTag) StartRoutine(Die());
}

// It counts the time run, not the waits made, which would each round up to a frame.
Routine ArcadeRovevEdo::CountScore() {
  // The wait sits in the loop's step, so continue still waits a frame. Starting from 0, the first
  // running frame scores at once. With a delay of 0.2, a first frame of 0.5 seconds goes from -0.5
  // through -0.3 and -0.1 to 0.1, which makes three points.
  for (float untilPoint = 0;; co_await NextFrame()) {
    if (!IsRunning() || _isFalling) continue;
    for (untilPoint -= Time::Delta(); untilPoint < 0; untilPoint += _scoreDelay) UpdateScore();
  }
}

Routine ArcadeRovevEdo::ChangePictures() {
  size_t running = 0;
  size_t jumping = 0;
  while (true) {
    co_await Until([this] { return !_isPaused; });
    // Running pictures go round, while jumping ones stop at the last until landing. Both lists
    // need at least one sprite, for the remainder and the last index.
    running = IsGrounded() ? (running + 1) % _playerStateImgs.size() : 0;
    jumping = IsGrounded() ? 0 : std::min(jumping + 1, _playerJumpStateImgs.size() - 1);
    _playerImg->SetSprite(IsGrounded() ? _playerStateImgs[running] : _playerJumpStateImgs[jumping]);
    co_await Seconds(_palyerStateChangeDelay);
  }
}

Routine ArcadeRovevEdo::Die() {
  // Set before the first wait, so that touching another obstacle does not start a second death.
  _isFalling = true;
  UpdateHighScore();
  _playerImg->SetVisible(false);
  deathAnimation->Owner()->SetActive(true);
  deathAnimation->Play("Die");
  SoundManager::Instance()->PlaySound(SoundType::Arcade_Skate_Fail, hapticForce::Medium);
  co_await Seconds(kSecondsToGameOver);
  GameOver();
}

}  // namespace Tillory
