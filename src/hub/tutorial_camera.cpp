/*
 * Turns the player's head over a fixed time while the controls are off. TurnTowards picks the
 * point to face, stores the starting angles and the sweep, and Update applies a smoothed share of
 * that sweep each frame. EndTurn gives the controls back, either when the time is up or earlier if
 * it is called from outside.
 */
#include "hub/tutorial_camera.h"

#include "core/layers.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "player/first_person_controller.h"

namespace Tillory::Quornfield {
namespace {
// As wide as a head: a view that grazes a door post is still a view of that post.
constexpr float kSightRadius = 0.3f;
}  // namespace

void TutorialCamera::TurnTowards(Vec3 point) {
  // The detour is taken only if the point is behind a wall and the way through is itself in view.
  // If both are walled off, the view turns to the point after all.
  if (wayThrough && IsWalledOff(point) && !IsWalledOff(*wayThrough)) point = *wayThrough;
  const Vec3 to = ToEuler(LookRotation(point - FPS->CameraTarget->Position()));
  from = {FPS->LookPitch(), FPS->Owner()->EulerAngles().y};
  // Stored as differences along the shorter way round: from a yaw of 350 to one of 10 the sweep is
  // 20, not -340.
  sweep = {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y)};
  elapsedTime = 0;
  turning = true;
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
}

void TutorialCamera::Update() {
  if (!turning) return;
  elapsedTime += Time::Delta();
  const Vec2 angles = from + sweep * SmoothStep(elapsedTime / duration);
  // Yaw turns the whole body and pitch only the look, the same split by which TurnTowards reads
  // the starting angles.
  FPS->Owner()->SetEulerAngles({0, angles.y, 0});
  FPS->SetLookPitch(angles.x);
  if (elapsedTime >= duration) EndTurn();
}

bool TutorialCamera::IsWalledOff(Vec3 point) const {
  const Vec3 eye = FPS->CameraTarget->Position();
  return Physics::SphereCast({eye, Normalized(point - eye)}, kSightRadius, glm::distance(eye, point),
                             LayerMask::Of({Layers::kWall}), Triggers::Ignore)
      .has_value();
}

void TutorialCamera::EndTurn() {
  // The exchange lets EndTurn be called at any time: the controls are handed back once per turn,
  // and a call with no turn running does nothing.
  if (std::exchange(turning, false)) AlertSystem::Instance()->ActivateControls();
}

}  // namespace Tillory::Quornfield
