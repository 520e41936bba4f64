// Vectors, rotations and the scalar helpers of game code. Metres; X right, Y up, Z forward; angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Tillory {

// All of these start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Blends by `t` clamped to 0..1. Use glm::mix to overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }
// Equal but for the rounding of a few operations.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// Wraps into 0..length, also from below.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
// The shortest turn between two angles, in -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

// Turns about Z, then X, then Y. Positive pitch looks down, positive yaw turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3(pitch, yaw, roll)); }
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 p) const { return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max)); }
  float DistanceTo(Vec3 p) const { return glm::distance(p, glm::clamp(p, min, max)); }
  void Include(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The bounds of this box after it has been moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

// An axis-aligned rectangle; `max` lies just outside it.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Tillory
