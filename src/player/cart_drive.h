// Drives a character like a cart: it gathers speed along its heading, coasts to rest, and is steered, not strafed.
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

struct CartDrive {
  float moveSpeed = 10;
  float turnSpeed = 50;  // Degrees a second.
  float acceleration = 5;
  float deceleration = 5;
  float gravity = 9.81f;
  float currentSpeed = 0;

  // One frame of driving. `stick` is steering in x and throttle in y.
  void Step(CharacterController* body, Vec2 stick);
};

}  // namespace Tillory::Quornfield
