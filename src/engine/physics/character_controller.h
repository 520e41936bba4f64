// A capsule that is moved by hand: it slides along walls, climbs steps and sets off triggers.
#pragma once

#include "engine/physics/collider.h"

namespace Tillory {

// Sent to the controller's object for each thing that a Move runs into.
struct ControllerHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
};

class CharacterController : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  float stepOffset = 0.25f;
  float slopeLimit = 50;

  void Move(Vec3 motion);
  // How far the last Move came, over the frame time.
  Vec3 Velocity() const { return velocity; }
  // The last Move ended on ground.
  bool IsGrounded() const { return grounded; }

 private:
  Vec3 velocity;
  bool grounded = false;
};

}  // namespace Tillory
