// Questions to the physical world, which always see the present poses, and the rules of who meets whom.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/scene/layer_mask.h"

namespace Tillory {

enum class Triggers { Ignore, Hit };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

namespace Physics {

inline constexpr float kGravity = -9.81f;

// A cast finds the nearest collider, but none that it starts inside.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask mask, Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> BoxCast(Ray ray, Vec3 halfExtents, Quat rotation, float maxDistance, LayerMask mask,
                                  Triggers triggers = Triggers::Hit);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers = Triggers::Hit);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                  Triggers triggers = Triggers::Hit);
inline bool CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers = Triggers::Hit) {
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

// At first every layer meets every layer. This holds for collisions, triggers and characters, not for questions.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

}  // namespace Physics
}  // namespace Tillory
