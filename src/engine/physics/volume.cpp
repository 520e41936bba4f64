/*
 * Measures the gap between two volumes and builds sweeps and ray hits on it. A volume is a core,
 * given by its half extents and axes, grown by a radius. Gaps are found between the cores and then
 * reduced by the radii, so a negative distance is an overlap; the normal points from the second
 * volume to the first.
 */
#include "engine/physics/volume.h"

#include <limits>

namespace Tillory {

namespace {
constexpr float kTouching = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Half the length of the core's shadow on a unit axis.
float Reach(const Volume& volume, Vec3 axis) { return glm::dot(glm::abs(axis * volume.axes), volume.halfExtents); }

// The widest gap along any of the fifteen axes that can separate two boxes.
Gap CoreGapByAxes(const Volume& first, const Volume& second) {
  Gap widest{-kInfinity, kUp, second.ClosestCorePoint(first.center)};
  const auto tryAxis = [&](Vec3 axis) {
    const float offset = glm::dot(first.center - second.center, axis);
    const float distance = std::abs(offset) - Reach(first, axis) - Reach(second, axis);
    // A later axis has to win clearly, so near ties keep the earlier one and rounding does not
    // flip the normal. Faces are tried before edges.
    if (distance <= widest.distance + kTouching) return;
    widest.distance = distance;
    widest.normal = offset < 0 ? -axis : axis;
  };
  for (int i = 0; i < 3; ++i) tryAxis(second.axes[i]);
  for (int i = 0; i < 3; ++i) tryAxis(first.axes[i]);
  for (int i = 0; i < 9; ++i) {
    const Vec3 across = glm::cross(first.axes[i / 3], second.axes[i % 3]);
    // Nearly parallel edges give a cross product too short to normalize, and the face axes already
    // cover that case.
    if (glm::dot(across, across) > 1e-4f) tryAxis(glm::normalize(across));
  }
  return widest;
}

// The distance from a point on the segment to the other core is convex, so bisecting on its slope finds the least.
Vec3 NearestOnSegment(const Volume& round, const Volume& other) {
  // Sixteen halvings narrow a segment of length 2 to about 0.00003. A sphere has no length, so the
  // loop is skipped and its centre returned.
  constexpr int kBisections = 16;
  const Vec3 along = round.axes[1];
  float low = -round.halfExtents.y;
  float high = round.halfExtents.y;
  for (int i = 0; i < kBisections && low < high; ++i) {
    const float middle = (low + high) / 2;
    const Vec3 point = round.center + along * middle;
    (glm::dot(point - other.ClosestCorePoint(point), along) < 0 ? low : high) = middle;
  }
  return round.center + along * ((low + high) / 2);
}

Gap RoundGap(const Volume& round, const Volume& other) {
  const Vec3 near = NearestOnSegment(round, other);
  const Vec3 far = other.ClosestCorePoint(near);
  const float length = glm::distance(near, far);
  // Cores that touch or overlap leave no usable direction between their nearest points, so the
  // axes supply one. Otherwise cores 1 apart with radii 0.3 and 0.2 end with a gap of 0.5.
  Gap gap = length > kTouching ? Gap{length, (near - far) / length, far} : CoreGapByAxes(round, other);
  gap.distance -= round.radius + other.radius;
  gap.point += gap.normal * other.radius;
  return gap;
}

std::optional<Gap> IntersectBox(Ray ray, float maxDistance, const Volume& box) {
  const Vec3 origin = box.ToLocal(ray.origin);
  const Vec3 direction = ray.direction * box.axes;
  Gap entry{-kInfinity};
  float exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces either misses the box or is not limited by them.
    if (std::abs(direction[axis]) < 1e-8f) {
      if (std::abs(origin[axis]) > box.halfExtents[axis]) return std::nullopt;
      continue;
    }
    const float side = std::copysign(1.0f, direction[axis]);
    const float enters = (-side * box.halfExtents[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (side * box.halfExtents[axis] - origin[axis]) / direction[axis]);
    if (enters > entry.distance) entry = {enters, box.axes[axis] * -side};
  }
  // A ray that starts inside has its entry behind it and hits nothing. From x = -3 along +x, a box
  // of half extent 1 is entered at 2 and left at 4.
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  entry.point = ray.At(entry.distance);
  return entry;
}
}  // namespace

Bounds Volume::WorldBounds(float margin) const {
  const Vec3 reach = Vec3(Reach(*this, kRight), Reach(*this, kUp), Reach(*this, kForward)) + (radius + margin);
  return {center - reach, center + reach};
}

Gap GapBetween(const Volume& first, const Volume& second) {
  if (!first.IsBox()) return RoundGap(first, second);
  if (second.IsBox()) return CoreGapByAxes(first, second);
  const Gap reversed = RoundGap(second, first);
  // Turned back to the caller's order: the normal flips, and the point crosses the gap to the
  // second volume's surface.
  return {reversed.distance, -reversed.normal, reversed.point + reversed.normal * reversed.distance};
}

// Each step goes as far as the plane that now separates the two allows.
std::optional<Gap> Sweep(Volume moving, Vec3 direction, float maxDistance, const Volume& target) {
  constexpr int kMostSteps = 24;
  constexpr float kArrived = 5 * kTouching;
  float travelled = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    const Gap gap = GapBetween(moving, target);
    // Only an overlap at the start counts as no hit; a slightly negative gap later is rounding on
    // arrival.
    if (step == 0 && gap.distance < 0) break;
    if (gap.distance < kArrived) return Gap{travelled, gap.normal, gap.point};
    const float closing = -glm::dot(direction, gap.normal);
    if (closing <= 0) break;
    // With a gap of 1 and only half of each unit travelled closing it, the volume can go 2.
    travelled += gap.distance / closing;
    if (travelled > maxDistance) break;
    moving.center += direction * (gap.distance / closing);
  }
  return std::nullopt;
}

std::optional<Gap> Intersect(Ray ray, float maxDistance, const Volume& target) {
  if (target.IsBox()) return IntersectBox(ray, maxDistance, target);
  // A ray against a round volume is the sweep of a tiny sphere.
  return Sweep({.center = ray.origin, .radius = kTouching}, ray.direction, maxDistance, target);
}

}  // namespace Tillory
