/*
 * Runs the plane game on top of SideScroller. Each frame applies gravity, tips the nose down once
 * the plane starts to sink, and moves the obstacles. Touching an obstacle starts the crash
 * routine, and touching a collectable scores a point. _isDied then stops steering and obstacles,
 * but gravity acts until GameOver ends the game.
 */
#include "arcade/arcade_vavazo_vizov.h"

#include "arcade/pipe.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"

namespace Tillory {

using namespace Quornfield;

namespace {
constexpr float kHopTiltSeconds = 0.1f;
constexpr float kDiveTiltSeconds = 0.75f;
constexpr float kFlashSeconds = 0.025f;
constexpr float kWreckTiltSeconds = 0.5f;
constexpr float kWreckFallSpeed = 330;
constexpr float kScreenHalfHeight = 300;
constexpr float kSecondsToGameOver = 1.5f;
constexpr float kFanStepDegrees = 45;
constexpr float kNoseDownFrom = 275;
constexpr float kNoseDownTo = 355;
}  // namespace

void ArcadeVavazoVizov::Start() {
  SideScroller::Start();
  // Emptied first, so that running Start again would not list the coins twice.
  _coins.clear();
  for (int i = 0; i < _coinsContainer->Owner()->ChildCount(); ++i) {
    _coins.emplace_back(RectTransform::Of(_coinsContainer->Owner()->Child(i)));
  }
}

void ArcadeVavazoVizov::ResetGameSettings() {
  SideScroller::ResetGameSettings();
  _isDied = _isFalling = false;
  _obstacleCurrDist = tuning.obstacleMaxDist;
  flashGmObj->SetActive(false);

  Vec2 position = _obstaclesStartPos;
  for (RectTransform* obstacle : _obstacles.Members()) {
    obstacle->SetAnchoredPosition(position);
    obstacle->Owner()->Get<Pipe>()->ResetPipe();
    // The opening gaps come from the wider half of the range: with distances of 200 to 400, they
    // lie between 300 and 400.
    position.x += Random::Range((tuning.obstacleMinDist + tuning.obstacleMaxDist) / 2, tuning.obstacleMaxDist);
  }
  // The last piece of scenery serves as the ground, so the list must not be empty and its order
  // matters.
  const float groundHeight = scenery.back().startPos.y;
  for (const auto& coin : _coins) {
    coin->SetAnchoredPosition({_screenWidthHalf, groundHeight});
    coin->Owner()->SetActive(true);
  }
  _playerImg->SetSprite(_playerStateImgs.level);
  // The base reset has stopped the earlier routine, so only one runs. It ends as soon as it finds
  // the screen inactive, which is why the screen must be on before this.
  StartRoutine(ChangePlayerStateImg());
}

void ArcadeVavazoVizov::Update() {
  MoveScenery();
  if (!IsRunning()) return;
  // Also after a crash: the wreck keeps falling.
  ApplyGravity();
  if (_isDied) return;
  // _isFalling lets the dive begin once per hop; without it the tilt would restart on every frame
  // and hardly move.
  if (!_isFalling && _playerRB->velocity < 0) Fall();
  MoveObstacles();
}

void ArcadeVavazoVizov::ApplyGravity() {
  _playerRB->Step(tuning.gravity, Time::Delta());
  // Mends a plane that hops above the screen's top, out of sight and over every pipe, for as long as taps go on.
  if (_playerRB->Height() > ceiling) _playerRB->Place({_playerStartPos.x, ceiling});
}

void ArcadeVavazoVizov::RecycleObstacle(RectTransform* obstacle) {
  Pipe& pipe = *obstacle->Owner()->Get<Pipe>();
  Vec2 position = obstacle->AnchoredPosition() + Vec2(Random::Range(tuning.obstacleMinDist, _obstacleCurrDist), 0);
  const float draw = Random::Value();
  const DifficultyType type = Difficulty().type;
  // Hard squeezes half the pipes, moves a quarter and sets a quarter at a new height. Medium moves
  // half and sets half, and Easy only sets heights. A draw of 0.4 therefore moves a pipe on Hard
  // but not on Medium.
  if (type == DifficultyType::Hard && draw > 0.5f) {
    pipe.Sequeze();
  } else if ((type == DifficultyType::Hard && draw > 0.25f) || (type == DifficultyType::Medium && draw > 0.5f)) {
    pipe.Move();
  } else {
    position.y = Random::Range(_obstaclesMinY, _obstaclesMaxY);
  }
  obstacle->SetAnchoredPosition(position);
  pipe._safeArea->SetActive(true);
}

void ArcadeVavazoVizov::OnDifficultyRaised() {
  // The widest gap shrinks as the target speed grows: with distances of 200 to 400 and a target at
  // half the maximum speed, it is 300. The target has already been raised when this is called.
  _obstacleCurrDist = Lerp(tuning.obstacleMaxDist, tuning.obstacleMinDist, _playerTargetSpeed / tuning.playerMaxSpeed);
}

void ArcadeVavazoVizov::Jump() {
  if (!IsRunning() || _isDied) return;
  _isFalling = false;
  SoundManager::Instance()->PlaySound(SoundType::Arcade_Plane_Jump);
  TiltTo(_playerJumpAngle, kHopTiltSeconds);
  _playerRB->velocity = tuning.playerJumpForce;
}

void ArcadeVavazoVizov::Fall() {
  _isFalling = true;
  TiltTo(_playerFallAngle, kDiveTiltSeconds);
}

void ArcadeVavazoVizov::TiltTo(float degrees, float seconds) {
  // Otherwise the tilt of the last hop and that of the dive would turn the plane against each
  // other.
  Tween::StopAll(Player());
  Tween::LocalRotation(Player(), Euler(0, 0, degrees), seconds);
}

void ArcadeVavazoVizov::OnPlayerTriggered(ScreenCollider* other) {
  if (!IsRunning() || _isDied) return;
  if (other->Owner()->tag == kArcadeObstacleTag) StartRoutine(DiePlayer());
  if (other->Owner()->tag == kArcadeCollectableTag) {
    SoundManager::Instance()->PlaySound(SoundType::Arcade_Plane_Collect);
    UpdateScore();
    // Gone once collected, so it cannot score twice.
    other->Owner()->SetActive(false);
  }
}

Routine ArcadeVavazoVizov::DiePlayer() {
  UpdateHighScore();
  _isDied = true;
  _playerCol->isTrigger = true;
  SoundManager::Instance()->PlaySound(SoundType::Arcade_Plane_Fail, hapticForce::Medium);
  Tween::StopAll(Player());
  flashGmObj->SetActive(true);
  co_await Seconds(kFlashSeconds);

  flashGmObj->SetActive(false);
  // Comes before the fall is started, because TiltTo first stops the tweens on the player.
  TiltTo(_playerFallAngle, kWreckTiltSeconds);
  // The time follows from the height, so the wreck drops at the same pace from anywhere: from 30
  // it takes 330 / 330, or 1 second.
  const float fallSeconds = (_playerRB->Height() + kScreenHalfHeight) / kWreckFallSpeed;
  UITween::AnchoredPosition(RectTransform::Of(Player()), screenBottom, fallSeconds).OnComplete(this, [this] {
    _playerCol->isTrigger = true;
  });
  co_await Seconds(kSecondsToGameOver);
  GameOver();
}

Routine ArcadeVavazoVizov::ChangePlayerStateImg() {
  // Nobody sees the propeller of a screen that has gone off.
  while (_gameRT->ActiveSelf()) {
    co_await Until([this] { return !_isPaused; });
    _planeFanImg->Rotate({0, 0, kFanStepDegrees});
    const float roll = Player()->LocalEuler().z;
    // The roll is compared as an angle from 0 to 360, so the dive's -55 counts as 305 and shows
    // the nose-down picture, while the hop's 18 shows the level one.
    const Sprite& flying =
        roll >= kNoseDownFrom && roll < kNoseDownTo ? _playerStateImgs.noseDown : _playerStateImgs.level;
    _playerImg->SetSprite(_isDied ? _playerStateImgs.crashed : flying);
    co_await Seconds(_fanSwingDelay);
  }
}

}  // namespace Tillory
