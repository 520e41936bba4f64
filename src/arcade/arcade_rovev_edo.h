// The skating game: a tap jumps over what stands on the pavement, and the score counts the time survived.
#pragma once

#include "arcade/side_scroller.h"

namespace Tillory {

// In per cent.
struct BirdChances {
  float birdSpawnProb = 0;
  float incBirdProb = 0;
  float maxBirdProb = 0;
};
TILLORY_RECORD(BirdChances, birdSpawnProb, incBirdProb, maxBirdProb)

class ArcadeRovevEdo : public SideScroller {
 public:
  // The children of an obstacle slot: things on the ground, the easy ones first; then a low and a high bird.
  static constexpr int kEasyObstacles = 7;
  static constexpr int kGroundObstacles = 13;
  static constexpr int kLowBird = 13;
  static constexpr int kHighBird = 14;

  ArcadeRovevEdo() : SideScroller(ArcadeGameName::RovevEdo) {}

  std::vector<Sprite> _playerStateImgs;
  std::vector<Sprite> _playerJumpStateImgs;
  Ref<Animator> deathAnimation;
  BirdChances birds;
  float _palyerStateChangeDelay = 0.1f;
  float _scoreDelay = 0.2f;
  // From this high a jump is already taken, so that one made just before landing is not lost.
  float _landingDist = 28;

  void Jump() override;
  float BirdChance() const { return _birdSpawnProb; }

 private:
  void Start() override;
  void Update() override;
  void ResetGameSettings() override;
  void OnGamePaid() override;
  void OnDifficultyRaised() override;
  void OnPlayerTriggered(ScreenCollider* other) override;
  void RecycleObstacle(RectTransform* obstacle) override;
  bool HasCrashed() const override { return _isFalling; }

  float HeightAboveGround() const { return _playerRB->Height() - _playerStartPos.y; }
  bool IsGrounded() const { return HeightAboveGround() <= 0 && _playerRB->velocity <= 0; }
  Routine CountScore();
  Routine ChangePictures();
  Routine Die();

  float _birdSpawnProb = 0;  // Its rises last as long as the cabinet.
  bool _isFalling = false;
};

}  // namespace Tillory
