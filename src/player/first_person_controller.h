// Walks, jumps and turns the player by the input record, and drives like a vehicle while the trolley is pushed.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/app_static.h"
#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace Tillory::Brackwen {

class BrackwenInputs;

// Needs a CharacterController and a BrackwenInputs on its object, which is named and tagged "Player".
class FirstPersonController : public Component {
 public:
  static inline AppStatic<bool> Grounded{true};
  // No jump while set: the button that lets go of the trolley lies where the jump button comes back.
  static inline AppStatic<bool> skipJump{false};

  float MoveSpeed = 4;
  float SprintSpeed = 6;
  float RotationSpeed = 1;
  float SpeedChangeRate = 10;
  bool canMove = true;

  float JumpHeight = 1.2f;
  float Gravity = -15;
  float JumpTimeout = 0.1f;
  float FallTimeout = 0.15f;  // The airborne counter starts again from this.
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.5f;
  LayerMask GroundLayers;

  Ref<Object> CameraTarget;  // The pitch pivot.
  float TopClamp = 90;
  float BottomClamp = -90;
  Ref<Animator> boxHolderAnimator;

  // Pushing the trolley: how it drives, and the capsule and the pivot's place meanwhile.
  float trollymoveSpeed = 10;
  float trollyturnSpeed = 50;  // Degrees a second.
  float trollyacceleration = 5;
  float trollydeceleration = 5;
  float trollygravity = 9.81f;
  Vec3 centerToBe;
  float radiusToBe = 0.8f;
  Vec3 cameraLocalPos;
  // Where the player and the trolley's nose stick out of that capsule, and what they must stay out of.
  std::vector<Vec3> trolleyBumpers;
  LayerMask trolleyObstacles;
  // After each frame's look: the sideways look, negated, and the stick's forward value.
  Event<float, float> trolleyMovement;

  bool IsControlsActive() const { return _isControlsActive; }
  void OnControlsStatusChange(bool isActive);
  void StartMoveAndLook();
  void StopMoveAndLook();
  void SetLookPitch(float pitch);
  float LookPitch() const { return cameraTargetPitch; }
  static bool IsCurrentDeviceMouse();

  // With the trolley in hand the player also walks and looks more slowly.
  void TrolleySwitcher(bool isStatus);
  void ToggleControlMode() { isControllingTrolley = !isControllingTrolley; }
  bool IsControllingTrolley() const { return isControllingTrolley; }
  void ControlTrolley();
  // Steps one metre back.
  void MoveBackward();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void JumpAndGravity();
  void GroundedCheck();
  void Move();
  void CameraRotation();
  void FitCapsuleToTrolley();
  void HandleMovement(float verticalInput);
  void HandleSteering(float horizontalInput);
  void ApplyMovement();
  Vec3 CapsuleCenter() const;
  void SweepCapsuleFrom(Vec3 from);
  void KeepTrolleyClear();
  Vec3 TrolleyIntrusion() const;

  Ref<CharacterController> controller;
  Ref<BrackwenInputs> input;
  bool _isControlsActive = false;
  bool isControllingTrolley = false;
  float cameraTargetPitch = 0;
  float _speed = 0;
  float _rotationVelocity = 0;  // This frame's turn, in degrees.
  float _verticalVelocity = 0;
  float _terminalVelocity = 53;  // Gravity pulls only while the climb is slower than this.
  float _jumpTimeoutDelta = 0;
  float _fallTimeoutDelta = 0;
  bool _playingJumpingSound = false;
  static constexpr float _threshold = 0.01f;  // Of the look input's squared length.
  float trollycurrentSpeed = 0;
  Vec3 trollymovementDirection;

  // The walking capsule and pivot, to go back to after the trolley.
  Vec3 actualCenter;
  float actualRadius = 0;
  Vec3 localPos;
  // The last pose in which the bumpers were free.
  std::optional<std::pair<Vec3, Quat>> clearPose;
};

}  // namespace Tillory::Brackwen
