// What the two games share: a player who only rises and falls, while scenery and obstacles slide past.
#pragma once

#include "arcade/arcade_machine.h"
#include "arcade/screen_physics.h"
#include "arcade/scrolling_row.h"
#include "engine/render/fwd.h"

namespace Tillory {
class Image;
}

namespace Tillory {

class SideScroller : public ArcadeMachine {
 public:
  Ref<Image> _playerImg;
  Ref<ScreenBody> _playerRB;
  Ref<ScreenCollider> _playerCol;
  Ref<ArcadeEvents> _playerEvents;
  Vec2 _playerStartPos;

  // From the far background to the ground.
  std::vector<TileRow> scenery;
  ScrollingRow _obstacles;
  Vec2 _obstaclesStartPos;

  void CheatMode() override { _playerCol->SetEnabled(!_playerCol->Enabled()); }
  void LeaveArcade() override;

 protected:
  using ArcadeMachine::ArcadeMachine;

  virtual void OnPlayerTriggered(ScreenCollider* other) = 0;
  // It stands on top of the last obstacle, and is to be moved on and given its new form.
  virtual void RecycleObstacle(RectTransform* obstacle) = 0;

  void ResetGameSettings() override;
  void OnGameStarted() override;
  void SetPlayerFrozen(bool frozen) override;
  Object* Player() const { return _playerRB->Owner(); }
  // The scenery runs on the start screen too.
  void MoveScenery();
  void MoveObstacles();
  void Start() override;
};

}  // namespace Tillory
