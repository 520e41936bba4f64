// Driving the trolley, and keeping it and the player out of the walls.
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "player/brackwen_inputs.h"
#include "player/first_person_controller.h"

namespace Tillory::Brackwen {
namespace {

using Quornfield::SoundManager;

constexpr float kTrolleyWalkShare = 0.8f;
constexpr float kStepBackSeconds = 0.35f;

// The capsule reaches over the trolley: wider the harder it is steered, and farther the faster it is pushed.
constexpr float kNarrowRadius = 0.3f;
constexpr float kWideRadius = 0.8f;
constexpr float kCapsuleEaseRate = 5;
constexpr float kRestingReach = 0.6f;
constexpr float kForwardReach = 0.4f;
constexpr float kReverseReach = 0.26f;
// Less than the capsule's least radius, so that a cast from its centre always starts in the clear.
constexpr float kBumperRadius = 0.25f;
constexpr float kBumperSlack = 0.05f;

}  // namespace

void FirstPersonController::TrolleySwitcher(bool isStatus) {
  isControllingTrolley = isStatus;
  trollycurrentSpeed = 0;
  clearPose.reset();
  MoveSpeed *= isStatus ? kTrolleyWalkShare : 1 / kTrolleyWalkShare;
  const Vec3 from = CapsuleCenter();
  controller->SetCenter(isStatus ? centerToBe : actualCenter);
  controller->SetRadius(isStatus ? radiusToBe : actualRadius);
  SweepCapsuleFrom(from);
  Tween::StopAll(CameraTarget);
  Tween::LocalPosition(CameraTarget, isStatus ? cameraLocalPos : localPos, kStepBackSeconds);
}

void FirstPersonController::ControlTrolley() {
  FitCapsuleToTrolley();
  HandleMovement(input->move.y);
  HandleSteering(input->move.x);
  ApplyMovement();
}

// It gathers speed along its heading and coasts to rest.
void FirstPersonController::HandleMovement(float verticalInput) {
  const float seconds = Time::Delta();
  const float rate = verticalInput != 0 ? trollyacceleration : trollydeceleration;
  trollycurrentSpeed = MoveTowards(trollycurrentSpeed, verticalInput * trollymoveSpeed, rate * seconds);
  SoundManager::Instance()->playerIsWalking = input->move != Vec2();
  trollymovementDirection = Owner()->Forward() * trollycurrentSpeed;
  trollymovementDirection.y -= trollygravity * seconds;
}

// It is steered, not strafed.
void FirstPersonController::HandleSteering(float horizontalInput) {
  Owner()->Rotate(kUp * (trollyturnSpeed * horizontalInput * Time::Delta()));
}

void FirstPersonController::ApplyMovement() { controller->Move(trollymovementDirection * Time::Delta()); }

void FirstPersonController::FitCapsuleToTrolley() {
  const Vec2 stick = glm::clamp(input->move, -1.0f, 1.0f);
  Vec3 center = controller->Center();
  if (stick.x == 0) {
    const float share = Time::Delta() * kCapsuleEaseRate;
    controller->SetRadius(Lerp(controller->Radius(), kWideRadius, share));
    center = Lerp(center, centerToBe, share);
  } else {
    controller->SetRadius(Lerp(kNarrowRadius, kWideRadius, std::abs(stick.x)));
    center.z = kRestingReach + stick.y * (stick.y >= 0 ? kForwardReach : kReverseReach);
  }
  const Vec3 from = CapsuleCenter();
  controller->SetCenter(center);
  SweepCapsuleFrom(from);
}

Vec3 FirstPersonController::CapsuleCenter() const { return Owner()->TransformPoint(controller->Center()); }

// A capsule that lies ahead of the player jumps when it is swung or reshaped, and could land beyond a wall.
// This makes it travel that way instead.
void FirstPersonController::SweepCapsuleFrom(Vec3 from) {
  const Vec3 jump = CapsuleCenter() - from;
  Owner()->SetPosition(Owner()->Position() - jump);
  controller->Move(jump);
}

// The shove that would free the bumper which is deepest in something.
Vec3 FirstPersonController::TrolleyIntrusion() const {
  Vec3 shove;
  for (const Vec3& bumper : trolleyBumpers) {
    const Vec3 from = Owner()->TransformPoint({0, bumper.y, controller->Center().z});
    const Vec3 way = Owner()->TransformPoint(bumper) - from;
    const Ray ray{from, Normalized(way)};
    const auto hit = Physics::SphereCast(ray, kBumperRadius, glm::length(way), trolleyObstacles, Triggers::Ignore);
    if (!hit || (hit->collider->Body() && hit->collider->Body()->IsSimulated())) continue;
    const Vec3 away = Normalized(Flat(hit->normal));
    const float depth = glm::dot(ray.direction * (hit->distance - glm::length(way)), away);
    if (depth > glm::length(shove)) shove = away * depth;
  }
  return shove;
}

// Slides along what the nose or the player's back runs into. A turn for which there is no room is taken back.
void FirstPersonController::KeepTrolleyClear() {
  if (const Vec3 shove = TrolleyIntrusion(); shove != Vec3()) {
    controller->Move(shove);
    if (glm::length(TrolleyIntrusion()) > kBumperSlack) {
      if (clearPose) Owner()->SetPose(clearPose->first, clearPose->second);
      return;
    }
  }
  clearPose.emplace(Owner()->Position(), Owner()->Rotation());
}

void FirstPersonController::MoveBackward() {
  // Through the controller, so that the step ends at whatever stands behind the player.
  Tween::Value(this, 0, 1, kStepBackSeconds, [this, back = -Owner()->Forward(), done = 0.0f](float metres) mutable {
    controller->Move(back * (metres - std::exchange(done, metres)));
  });
}

}  // namespace Tillory::Brackwen
