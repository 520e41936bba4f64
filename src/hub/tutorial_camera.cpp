#include "hub/tutorial_camera.h"

#include "engine/base/time.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "player/first_person_controller.h"

namespace Tillory::Quornfield {

void TutorialCamera::TurnTowards(Vec3 point) {
  const Vec3 to = ToEuler(LookRotation(point - FPS->CameraTarget->Position()));
  from = {FPS->LookPitch(), FPS->Owner()->EulerAngles().y};
  sweep = {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y)};
  elapsedTime = 0;
  turning = true;
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
}

void TutorialCamera::Update() {
  if (!turning) return;
  elapsedTime += Time::Delta();
  const Vec2 angles = from + sweep * SmoothStep(elapsedTime / duration);
  FPS->Owner()->SetEulerAngles({0, angles.y, 0});
  FPS->SetLookPitch(angles.x);
  if (elapsedTime >= duration) EndTurn();
}

void TutorialCamera::EndTurn() {
  if (std::exchange(turning, false)) AlertSystem::Instance()->ActivateControls();
}

}  // namespace Tillory::Quornfield
