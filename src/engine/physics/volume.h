// The geometry behind every question to the physical world. Each collider is a box, a sphere or a capsule, so the
// answers are exact, even for a small shape against a street-sized one, where general convex methods get noisy.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Tillory {

// A box when `radius` is 0. Otherwise all within `radius` of the segment that runs `halfExtents.y` up and down.
struct Volume {
  Vec3 center;
  glm::mat3 axes{1};
  Vec3 halfExtents;
  float radius = 0;

  bool IsBox() const { return radius == 0; }
  Bounds WorldBounds(float margin = 0) const;
  Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }
  // On the box, or on the segment.
  Vec3 ClosestCorePoint(Vec3 point) const {
    return center + axes * glm::clamp(ToLocal(point), -halfExtents, halfExtents);
  }
};

struct Gap {
  float distance = 0;  // Negative while they overlap. Between two boxes it may be less than the true one.
  Vec3 normal;         // The way that the first must move to get clear.
  Vec3 point;          // On the second.
};

Gap GapBetween(const Volume& first, const Volume& second);

// Where `moving` first touches `target` along a unit direction; `distance` is the travel. None when it starts inside.
std::optional<Gap> Sweep(Volume moving, Vec3 direction, float maxDistance, const Volume& target);
std::optional<Gap> Intersect(Ray ray, float maxDistance, const Volume& target);

}  // namespace Tillory
