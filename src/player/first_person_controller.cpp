#include "player/first_person_controller.h"

#include <cmath>
#include <utility>

#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "hub/controls_panel_manager.h"
#include "monetization/ads_setting.h"
#include "player/brackwen_inputs.h"
#include "player/per_frame.h"

namespace Tillory::Brackwen {
namespace {

using Quornfield::AdsSetting;
using Quornfield::ControlsPanelManager;
using Quornfield::FramesElapsed;
using Quornfield::hapticForce;
using Quornfield::SoundManager;
using Quornfield::SoundType;

constexpr float kGroundStickSpeed = -2;  // Keeps the feet on the way down a kerb.
constexpr float kLostBelowHeight = -2;
// Halved here, not by swapping RotationSpeed (and MoveSpeed) for the push: the swap-back undid a sensitivity set in the
// settings while pushing.
constexpr float kTrolleyLookShare = 0.5f;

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
  _fallTimeoutDelta = FallTimeout;
  skipJump = false;
}

void FirstPersonController::OnEnable() {
  if (auto* controls = ControlsPanelManager::Instance()) {
    Listen(controls->OnControlsStatusChange, &FirstPersonController::OnControlsStatusChange);
  }
}

bool FirstPersonController::IsCurrentDeviceMouse() { return Input::Scheme() == ControlScheme::KeyboardMouse; }

void FirstPersonController::OnControlsStatusChange(bool isActive) { isActive ? StartMoveAndLook() : StopMoveAndLook(); }

void FirstPersonController::StartMoveAndLook() {
  _isControlsActive = true;
  input->move = input->look = {};
}

void FirstPersonController::StopMoveAndLook() {
  _isControlsActive = false;
  input->move = input->look = {};
  SoundManager::Instance()->playerIsWalking = false;  // Else the footsteps go on while nothing walks.
}

void FirstPersonController::Update() {
  // A tester's key only: on a desktop keyboard a stray T left the player driving a trolley that is not there.
  if (Input::KeyPressed(Key::T) && AdsSetting::Instance()->buildType == BuildType::Test) ToggleControlMode();
  if (isControllingTrolley) {
    ControlTrolley();
  } else {
    JumpAndGravity();
    GroundedCheck();
    if (_isControlsActive) Move();
  }
  if (Owner()->Position().y < kLostBelowHeight) Owner()->SetPosition({});
}

void FirstPersonController::JumpAndGravity() {
  const float seconds = Time::Delta();
  if (!Grounded || skipJump) {
    _playingJumpingSound = false;
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= seconds;
    input->jump = false;
  } else {
    _fallTimeoutDelta = FallTimeout;
    if (_verticalVelocity < 0) _verticalVelocity = kGroundStickSpeed;
    // Launched once: the ground probe reaches above the feet, and launching again in every frame it still touches
    // made the jump higher than JumpHeight, and the higher the frame rate.
    if (input->jump && _jumpTimeoutDelta <= 0 && _verticalVelocity <= 0) {
      _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
      if (!std::exchange(_playingJumpingSound, true)) {
        SoundManager::Instance()->PlaySound(SoundType::PlayerJump, hapticForce::Light);
      }
    }
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= seconds;
  }
  if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * seconds;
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
  SoundManager::Instance()->playerIsWalking = stick != Vec2();

  const bool airborne = !Grounded || !controller->IsGrounded();
  if ((canMove && _speed != 0) || input->jump || airborne) {
    const Vec3 direction = Normalized(Owner()->Right() * stick.x + Owner()->Forward() * stick.y);
    // The frame's mean, so that a jump is as high at any frame rate.
    const float climb = _verticalVelocity - Gravity * seconds / 2;
    controller->Move((direction * _speed + kUp * climb) * seconds);
  }
  // Steps are heard on the ground only, at the pace that the feet really go.
  SoundManager::Instance()->playerWalkPace = Grounded ? glm::length(Flat(controller->Velocity())) / MoveSpeed : 0;
  if (boxHolderAnimator && boxHolderAnimator->ActiveAndEnabled())
    boxHolderAnimator->SetFloat("speed", _speed / MoveSpeed);
}

void FirstPersonController::LateUpdate() {
  const bool looking = _isControlsActive && !IsCameraBlending() && glm::dot(input->look, input->look) >= _threshold;
  if (looking) CameraRotation();
  if (isControllingTrolley) KeepTrolleyClear();
  // Raised also while the controls are off or the view blends: the trolley coasts on then, and must keep with the
  // player.
  trolleyMovement.Raise(looking ? -input->look.x : 0, input->move.y);
}

void FirstPersonController::CameraRotation() {
  // The mouse reports a distance, a finger a speed.
  Vec2 turn = input->look * RotationSpeed * (IsCurrentDeviceMouse() ? 1 : FramesElapsed());
  if (isControllingTrolley) turn *= kTrolleyLookShare;
  SetLookPitch(std::clamp(cameraTargetPitch + turn.y, BottomClamp, TopClamp));
  _rotationVelocity = turn.x;
  const Vec3 from = CapsuleCenter();
  Owner()->Rotate(kUp * _rotationVelocity);
  if (isControllingTrolley) SweepCapsuleFrom(from);
}

void FirstPersonController::SetLookPitch(float pitch) {
  cameraTargetPitch = std::clamp(std::remainder(pitch, 360.0f), BottomClamp, TopClamp);
  CameraTarget->SetLocalEuler(kRight * cameraTargetPitch);
}

}  // namespace Tillory::Brackwen
