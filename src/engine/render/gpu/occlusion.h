// A coarse picture of how near the large surfaces in view are, so that what stands behind them is never sent to be
// drawn: the street from inside the shop, the goods behind the back of a rack.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Tillory {

// Clockwise seen from the front.
using Occluder = std::array<Vec3, 3>;

// Smaller things, by the diagonal of their bounds in metres, hide too little to be worth asking.
inline constexpr float kLeastOccluderSize = 1.5f;

class Occlusion {
 public:
  void Begin(const Mat4& viewProjection);
  void Add(const Occluder& triangle);
  bool Hides(const Bounds& bounds) const;
  // The part of the view, in 0..1 from the bottom left, outside which no sky shows.
  std::optional<Rect> OpenSky() const;

 private:
  // From the world to (column * distance, row * distance, distance).
  glm::mat4x3 toCells;
  // The reciprocal of the distance, which runs evenly across the screen. 0 is open sky.
  std::vector<float> nearness;
};

}  // namespace Tillory
