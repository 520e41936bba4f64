// Turns one wheel by hand, for a trolley that no TrolleyFollower drives.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

class TrolleyWheelMovement : public Component {
 public:
  float rollingSpeed = 100;  // Degrees a second.

  void RollWheel() { Owner()->Rotate(kRight * (rollingSpeed * Time::Delta())); }
  void RotateWheelOnTurn(const Object* trolley) {
    Owner()->SetLocalEuler({Owner()->LocalEuler().x, trolley->LocalEuler().y, 0});
  }
};

}  // namespace Tillory::Quornfield
