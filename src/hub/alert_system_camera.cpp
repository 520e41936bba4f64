// The tutorial's camera: a short turn towards what a step is about, which leaves the player looking at it.
#include "core/layers.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "player/first_person_controller.h"

namespace Tillory::Quornfield {
namespace {
constexpr int kLeading = 1;
constexpr float kBlendBackSeconds = 0.75f;
// The turn ends this much before its blend would.
constexpr float kEndEarly = 0.2f;
constexpr float kLookPointDistance = 1;
// As wide as a head: a view that grazes a door post is still a view of that post.
constexpr float kSightRadius = 0.3f;

float Pitch(const Object* object) { return DeltaAngle(0, ToEuler(object->Rotation()).x); }
float Yaw(const Object* object) { return ToEuler(object->Rotation()).y; }
}  // namespace

bool AlertSystem::IsTurning() const { return turnUnderWay || vCam->priority > 0 || cam->IsBlending(); }

// A turn behind a wall would leave the player facing that wall, so it aims at the way round instead.
Vec3 AlertSystem::SightPoint(Vec3 target) const {
  if (wayThrough && IsWalledOff(target) && !IsWalledOff(*wayThrough)) return *wayThrough;
  return target;
}

bool AlertSystem::IsWalledOff(Vec3 point) const {
  const Vec3 eye = FPS->CameraTarget->Position();
  return Physics::SphereCast({eye, Normalized(point - eye)}, kSightRadius, glm::distance(eye, point),
                             LayerMask::Of({Layers::kWall}), Triggers::Ignore)
      .has_value();
}

// After a start: the view blends over to the tutorial's camera, which already aims at the target.
void AlertSystem::StartTurn(Vec3 target) {
  LookPoint->SetPosition(SightPoint(target));
  vCam->priority = kLeading;
  cam->defaultBlendTime = duration;
  turnUnderWay = true;
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
}

// After a step: the camera cuts to one that looks where the player does, whose aim then glides to the target.
Task<> AlertSystem::MoveLookPoint(Vec3 target) {
  const Object* view = Camera::Main()->Owner();
  LookPoint->SetPosition(view->Position() + view->Forward() * kLookPointDistance);
  Tween::Position(LookPoint, SightPoint(target), duration - kEndEarly);
  cam->defaultBlendTime = 0;
  vCam->Owner()->SetRotation(view->Rotation());
  FPS->SetLookPitch(Pitch(vCam->Owner()));
  turnUnderWay = true;
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
  co_await NextFrame();
  vCam->priority = kLeading;
}

Task<> AlertSystem::EndTurn() {
  if (vCam->priority <= 0) co_return;
  co_await Seconds(duration - kEndEarly);
  GiveViewBack();
  co_await NextFrame();
  turnUnderWay = false;
  ActivateControls();
  elapsedTime = 0;
}

// The player's own view already looks where the tutorial's does, so the blend back does not turn it.
void AlertSystem::GiveViewBack() {
  MainCam->SetRotation(Euler(0, Yaw(vCam->Owner()), 0));
  FPS->SetLookPitch(Pitch(vCam->Owner()));
  cam->defaultBlendTime = kBlendBackSeconds;
  vCam->priority = 0;
}

void AlertSystem::FollowTurn() {
  if (vCam->priority <= 0) {
    // So that a turn starts from the current view.
    const Camera* view = Camera::Main();
    if (!view) return;
    LookPoint->SetPosition(view->Owner()->Position() + view->Owner()->Forward() * kLookPointDistance);
    vCam->Owner()->SetRotation(view->Owner()->Rotation());
    vCam->fieldOfView = view->fieldOfView;
    return;
  }
  const Quat heading = Euler(0, Yaw(vCam->Owner()), 0);
  MainCam->SetRotation(Slerp(MainCam->Rotation(), heading, elapsedTime / duration));
  elapsedTime += Time::Delta();
  if (elapsedTime >= duration) MainCam->SetRotation(heading);
  FPS->SetLookPitch(Pitch(vCam->Owner()));
}

}  // namespace Tillory::Quornfield
