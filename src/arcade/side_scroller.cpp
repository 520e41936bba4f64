/*
 * Runs the parts of a round that do not depend on the particular game. ResetGameSettings puts the
 * player back, with its body held still and its collider a trigger, and OnGameStarted undoes those
 * two settings. From then on MoveObstacles slides the row, recycles at most one obstacle and looks
 * for contacts, in that order. Solid and trigger contacts both end in OnPlayerTriggered.
 */
#include "arcade/side_scroller.h"

#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Tillory {

using namespace Quornfield;

void SideScroller::Start() {
  _playerEvents->onCollisionColliderEnter.Add(this, &SideScroller::OnPlayerTriggered);
  _playerEvents->onTriggerEnter.Add(this, &SideScroller::OnPlayerTriggered);
}

void SideScroller::LeaveArcade() {
  if (_canInteract) {
    Tween::StopAll(Player());
    // Tweens are stopped by target, so those on the player's object and those on its RectTransform
    // need a call each.
    Tween::StopAll(RectTransform::Of(Player()));
    StopAllRoutines();
  }
  ArcadeMachine::LeaveArcade();
}

void SideScroller::ResetGameSettings() {
  ArcadeMachine::ResetGameSettings();
  Tween::StopAll(Player());
  Tween::StopAll(RectTransform::Of(Player()));
  _playerRB->isKinematic = true;
  _playerCol->isTrigger = true;
  _playerRB->Place(_playerStartPos);
  Player()->SetLocalRotation({});
  for (TileRow& row : scenery) row.Reset();
  // This resets only the order of the obstacles, not their positions; placing them is left to the
  // derived game.
  _obstacles.Restart();
}

void SideScroller::OnGameStarted() {
  _playerRB->isKinematic = false;
  _playerCol->isTrigger = false;
}

void SideScroller::SetPlayerFrozen(bool frozen) {
  _playerRB->isKinematic = frozen;
  // The tweens are paused and not stopped, so they go on from the same point when the player is
  // released.
  Tween::SetPausedAll(Player(), frozen);
}

void SideScroller::MoveScenery() {
  if (!_isActivated || _isPaused || HasCrashed()) return;
  for (TileRow& row : scenery) row.Scroll(_playerCurrSpeed * Time::Delta(), _screenWidthHalf);
}

void SideScroller::MoveObstacles() {
  Accelerate(Time::Delta());
  _obstacles.Slide(_playerCurrSpeed * Time::Delta());
  if (RectTransform* obstacle = _obstacles.Recycle(-_screenWidthHalf)) RecycleObstacle(obstacle);
  // Comes last, so that a recycled obstacle is tested where RecycleObstacle has put it and not on
  // top of the last one.
  _playerEvents->DetectContacts();
}

}  // namespace Tillory
