#include "player/first_person_controller.h"

#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "hub/controls_panel_manager.h"
#include "monetization/ads_setting.h"
#include "player/brackwen_inputs.h"
#include "player/per_frame.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kTerminalVelocity = 53;
constexpr float kGroundStickSpeed = -2;  // Keeps the feet on the way down a kerb.
constexpr float kLostBelowHeight = -2;
constexpr float kLookThreshold = 0.01f;  // Of the squared input.

constexpr float kTrolleyWalkShare = 0.8f;
constexpr float kTrolleyLookShare = 0.5f;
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

bool IsCameraBlending() {
  const Camera* camera = Camera::Main();
  const auto* brain = camera ? camera->Owner()->Get<CameraBrain>() : nullptr;
  return brain && brain->IsBlending();
}

}  // namespace

void FirstPersonController::Awake() {
  controller = Owner()->Get<CharacterController>();
  input = Owner()->Get<BrackwenInputs>();
  actualCenter = controller->Center();
  actualRadius = controller->Radius();
  localPos = CameraTarget->LocalPosition();
  _jumpTimeoutDelta = JumpTimeout;
  skipJump = false;
}

void FirstPersonController::OnEnable() {
  if (auto* controls = ControlsPanelManager::Instance()) {
    Listen(controls->OnControlsStatusChange, &FirstPersonController::OnControlsStatusChange);
  }
}

bool FirstPersonController::IsCurrentDeviceMouse() { return Input::PointerLocked(); }

void FirstPersonController::OnControlsStatusChange(bool isActive) { isActive ? StartMoveAndLook() : StopMoveAndLook(); }

void FirstPersonController::StartMoveAndLook() {
  controlsActive = true;
  input->move = input->look = {};
}

void FirstPersonController::StopMoveAndLook() {
  controlsActive = false;
  input->move = input->look = {};
  SoundManager::Instance()->playerIsWalking = false;
}

void FirstPersonController::Update() {
  if (Input::KeyPressed(Key::T) && AdsSetting::Instance()->buildType == BuildType::Test) ToggleControlMode();
  if (isControllingTrolley) {
    ControlTrolley();
  } else {
    JumpAndGravity();
    GroundedCheck();
    if (controlsActive) Move();
  }
  if (Owner()->Position().y < kLostBelowHeight) Owner()->SetPosition({});
}

void FirstPersonController::JumpAndGravity() {
  if (Grounded && _verticalVelocity < 0) _verticalVelocity = kGroundStickSpeed;
  if (!Grounded || skipJump) {
    _playingJumpingSound = false;
    _jumpTimeoutDelta = JumpTimeout;
    input->jump = false;
  } else if (_jumpTimeoutDelta > 0) {
    _jumpTimeoutDelta -= Time::Delta();
  } else if (input->jump) {
    _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    if (!std::exchange(_playingJumpingSound, true))
      SoundManager::Instance()->PlaySound(SoundType::PlayerJump, hapticForce::Light);
  }
  if (_verticalVelocity < kTerminalVelocity) _verticalVelocity += Gravity * Time::Delta();
}

void FirstPersonController::GroundedCheck() {
  Grounded =
      Physics::CheckSphere(Owner()->Position() - kUp * GroundedOffset, GroundedRadius, GroundLayers, Triggers::Ignore);
}

void FirstPersonController::Move() {
  const float seconds = Time::Delta();
  const Vec2 stick = input->move;
  const float topSpeed = input->sprint ? SprintSpeed : MoveSpeed;
  const float eased =
      Lerp(glm::length(Flat(controller->Velocity())), topSpeed * glm::length(stick), seconds * SpeedChangeRate);
  _speed = RoundToInt(eased * 1000) / 1000.0f;
  SoundManager::Instance()->playerIsWalking = canMove && stick != Vec2();

  const bool standing = Grounded && controller->IsGrounded() && !input->jump;
  if (canMove && (_speed != 0 || !standing)) {
    const Vec3 direction = Normalized(Owner()->Right() * stick.x + Owner()->Forward() * stick.y);
    // The frame's mean, so that a jump is as high at any frame rate.
    const float climb = _verticalVelocity - Gravity * seconds / 2;
    controller->Move((direction * _speed + kUp * climb) * seconds);
  }
  if (boxHolderAnimator && boxHolderAnimator->ActiveAndEnabled())
    boxHolderAnimator->SetFloat("speed", _speed / MoveSpeed);
}

void FirstPersonController::LateUpdate() {
  const bool looking = controlsActive && !IsCameraBlending() && glm::dot(input->look, input->look) >= kLookThreshold;
  if (looking) CameraRotation();
  if (isControllingTrolley) KeepTrolleyClear();
  trolleyMovement.Raise(looking ? -input->look.x : 0, input->move.y);
}

void FirstPersonController::CameraRotation() {
  // The mouse reports a distance, a finger a speed.
  Vec2 turn = input->look * RotationSpeed * (IsCurrentDeviceMouse() ? 1 : FramesElapsed());
  if (isControllingTrolley) turn *= kTrolleyLookShare;
  SetLookPitch(std::clamp(cameraTargetPitch + turn.y, BottomClamp, TopClamp));
  Owner()->Rotate(kUp * turn.x);
}

void FirstPersonController::SetLookPitch(float pitch) {
  cameraTargetPitch = std::clamp(pitch > 180 ? pitch - 360 : pitch, BottomClamp, TopClamp);
  CameraTarget->SetLocalEuler(kRight * cameraTargetPitch);
}

void FirstPersonController::TrolleySwitcher(bool isStatus) {
  isControllingTrolley = isStatus;
  trolleyDrive.currentSpeed = 0;
  clearPose.reset();
  MoveSpeed *= isStatus ? kTrolleyWalkShare : 1 / kTrolleyWalkShare;
  controller->SetCenter(isStatus ? centerToBe : actualCenter);
  controller->SetRadius(isStatus ? radiusToBe : actualRadius);
  Tween::StopAll(CameraTarget);
  Tween::LocalPosition(CameraTarget, isStatus ? cameraLocalPos : localPos, kStepBackSeconds);
}

void FirstPersonController::ControlTrolley() {
  FitCapsuleToTrolley();
  SoundManager::Instance()->playerIsWalking = input->move != Vec2();
  trolleyDrive.Step(controller, input->move);
}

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
  controller->SetCenter(center);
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

}  // namespace Tillory::Quornfield
