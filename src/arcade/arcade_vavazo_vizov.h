// The plane game: each tap is a hop, and the gaps between the pipes must be flown through.
#pragma once

#include "arcade/side_scroller.h"

namespace Tillory {

class ArcadeVavazoVizov : public SideScroller {
 public:
  ArcadeVavazoVizov() : SideScroller(ArcadeGameName::VavazoVizov) {}

  struct PlanePictures {
    Sprite level;
    Sprite noseDown;
    Sprite crashed;
  };
  PlanePictures _playerStateImgs;
  Ref<Object> _planeFanImg;
  Ref<Object> flashGmObj;
  // Where the wreck comes down, and how high the plane can climb.
  Vec2 screenBottom;
  float ceiling = 0;
  float _obstaclesMinY = 0;
  float _obstaclesMaxY = 0;
  float _fanSwingDelay = 0.03f;
  float _playerJumpAngle = 18;
  float _playerFallAngle = -55;
  // Loose coins, set at the right-hand end of the ground at every reset; nothing moves them.
  Ref<RectTransform> _coinsContainer;
  std::vector<Ref<RectTransform>> _coins;

  void Jump() override;

 private:
  void Start() override;
  void Update() override;
  void ResetGameSettings() override;
  void OnDifficultyRaised() override;
  void OnPlayerTriggered(ScreenCollider* other) override;
  void RecycleObstacle(RectTransform* obstacle) override;
  bool HasCrashed() const override { return _isDied; }

  void ApplyGravity();
  void Fall();
  void TiltTo(float degrees, float seconds);
  Routine DiePlayer();
  Routine ChangePlayerStateImg();

  float _obstacleCurrDist = 0;
  bool _isFalling = false;
  bool _isDied = false;
};

}  // namespace Tillory
