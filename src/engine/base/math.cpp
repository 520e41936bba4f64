/*
 * Implements the rotation, stepping and box helpers. Euler, ToEuler and LookRotation share one
 * convention, in which the columns of a rotation matrix are right, up and forward, so a change to
 * one must be matched in the others.
 */
#include "engine/base/math.h"

namespace Tillory {

namespace {
constexpr float kShortestDirection = 1e-5f;
// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLock = 0.999999f;

// Rounding must not turn a level pose into one of 359.99997 degrees.
float ToFullTurn(float radians) {
  const float degrees = Degrees(radians);
  // -90 becomes 270, while -0.00003 becomes 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}
}  // namespace

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  // Dividing by a tiny length would magnify rounding noise; callers such as LookRotation compare
  // the result with zero to detect this case.
  return length > kShortestDirection ? v / length : Vec3();
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
  const Vec3 half = glm::radians(degrees) * 0.5f;
  const Quat pitch(std::cos(half.x), std::sin(half.x), 0, 0);
  const Quat yaw(std::cos(half.y), 0, std::sin(half.y), 0);
  const Quat roll(std::cos(half.z), 0, 0, std::sin(half.z));
  return yaw * pitch * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const Vec3 right = axes[0];
  const Vec3 up = axes[1];
  const Vec3 forward = axes[2];
  // The hypotenuse is never negative, so pitch stays within 90 degrees of level. Euler(100, 0, 0)
  // therefore comes back as about (80, 180, 180), the same rotation.
  const float pitch = ToFullTurn(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
  // Looking straight up or down, only the combined turn can be known; all of it is reported as
  // yaw.
  if (std::abs(forward.y) > kGimbalLock) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `z` or zero, so another sideways axis is needed. World right with its part
  // along `z` removed serves unless `z` lies close to that axis itself.
  if (x == Vec3()) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
// rounding from pushing acos out of its domain.
float AngleBetween(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // With 90 degrees to go and a limit of 30, this blends by a third.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  // Absolute values add up the farthest each axis can reach, with no need to visit the corners. A
  // box of half size 1 turned 45 degrees about Y reaches about 1.414 along X.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace Tillory
