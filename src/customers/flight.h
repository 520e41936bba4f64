// The hop by which goods, cards, coins and notes cross a counter.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

struct Flight {
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  // Asked every frame, so it may move.
  std::function<Pose()> target;
  // Metres a second along the straight line, and metres above its middle.
  float speed = 1;
  float height = 0;

  static Flight To(Object* point, float speed, float height);
  static Flight To(Pose pose, float speed, float height);
};

Routine Fly(Ref<Object> object, Flight flight);

}  // namespace Tillory::Quornfield
