/*
 * Answers casts and overlaps in two stages: the world gathers candidate colliders by bounds or
 * along a line, then exact geometry tests each one. Nearest picks the winner for rays and swept
 * volumes alike, while Overlap keeps every match. Layer mask and trigger choice are checked
 * through Accepts before the exact test.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory::Physics {

namespace {
// No cast needs to go further, and an endless one would make the bounds meaningless.
constexpr float kLongestCast = 1000;

// Changing a collider only marks it stale, so queries fetch the world here to have Sync run before
// candidates are gathered.
PhysicsWorld& SyncedWorld() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  return world;
}

bool Accepts(const Collider& collider, LayerMask mask, Triggers triggers) {
  return mask.Has(collider.Owner()->Layer()) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

template <class Cast>
std::optional<RaycastHit> Nearest(const std::vector<Collider*>& candidates, LayerMask mask, Triggers triggers,
                                  Cast cast) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : candidates) {
    if (!Accepts(*collider, mask, triggers)) continue;
    const std::optional<Gap> hit = cast(PhysicsWorld::VolumeOf(collider));
    // The comparison is strict, so the earlier candidate wins when two hits are equally far.
    if (hit && (!nearest || hit->distance < nearest->distance))
      nearest = {collider, hit->point, hit->normal, hit->distance};
  }
  return nearest;
}

std::optional<RaycastHit> CastVolume(const Volume& volume, Vec3 direction, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
  direction = Normalized(direction);
  Bounds swept = volume.WorldBounds();
  // An infinite distance has to be clipped here: multiplied by a zero component of the direction
  // it would give NaN. Sweep still gets the full maxDistance.
  const Vec3 travel = direction * std::min(maxDistance, kLongestCast);
  // Covers start and end in any direction: a sphere of radius 1 at x = 0 that moves 5 along +x
  // spans -1 to 6.
  swept = {glm::min(swept.min, swept.min + travel), glm::max(swept.max, swept.max + travel)};
  return Nearest(SyncedWorld().CollidersIn(swept), mask, triggers,
                 [&](const Volume& target) { return Sweep(volume, direction, maxDistance, target); });
}

std::vector<Collider*> Overlap(const Volume& volume, LayerMask mask, Triggers triggers) {
  std::vector<Collider*> found = SyncedWorld().CollidersIn(volume.WorldBounds());
  std::erase_if(found, [&](const Collider* collider) {
    // A gap of exactly 0 stays in, so touching counts as overlap.
    return !Accepts(*collider, mask, triggers) || GapBetween(volume, PhysicsWorld::VolumeOf(collider)).distance > 0;
  });
  return found;
}
}  // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask mask, Triggers triggers) {
  ray.direction = Normalized(ray.direction);
  // A ray without a direction hits nothing, and neither does one of zero or negative length.
  if (ray.direction == Vec3() || maxDistance <= 0) return std::nullopt;
  return Nearest(SyncedWorld().CollidersAlong(ray.origin, ray.At(std::min(maxDistance, kLongestCast))), mask, triggers,
                 [&](const Volume& target) { return Intersect(ray, maxDistance, target); });
}

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask, Triggers triggers) {
  // Given only a radius and no half extents, the volume is a point rounded into a sphere.
  return CastVolume({.center = ray.origin, .radius = radius}, ray.direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> BoxCast(Ray ray, Vec3 halfExtents, Quat rotation, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
  return CastVolume({ray.origin, glm::mat3_cast(rotation), halfExtents}, ray.direction, maxDistance, mask, triggers);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return Overlap({.center = center, .radius = radius}, mask, triggers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers) {
  return Overlap({center, glm::mat3_cast(rotation), halfExtents}, mask, triggers);
}

void SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Get().SetLayersCollide(a, b, collide); }

bool LayersCollide(int a, int b) { return PhysicsWorld::Get().LayersCollide(a, b); }

}  // namespace Tillory::Physics
