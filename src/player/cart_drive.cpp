/*
 * Turns a throttle and steering stick into one frame of motion, with the signed currentSpeed
 * carried between calls.
 */
#include "player/cart_drive.h"

#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void CartDrive::Step(CharacterController* body, Vec2 stick) {
  const float seconds = Time::Delta();
  const float rate = stick.y != 0 ? acceleration : deceleration;
  currentSpeed = MoveTowards(currentSpeed, stick.y * moveSpeed, rate * seconds);
  const Vec3 velocity = body->Owner()->Forward() * currentSpeed - kUp * (gravity * seconds);
  // The velocity was taken before this turn, so the new heading steers from the next frame on.
  body->Owner()->Rotate(kUp * (turnSpeed * stick.x * seconds));
  body->Move(velocity * seconds);
}

}  // namespace Tillory::Quornfield
