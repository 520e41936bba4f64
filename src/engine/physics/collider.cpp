/*
 * Turns local sizes into scaled shapes and tells the physical world when a collider changes.
 * Setters store the value first, then call Changed, which marks only an active collider as stale.
 * Edits made while disabled still arrive, since OnEnable calls Changed again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory {

Collider::Collider(Vec3 localCenter) : center(localCenter), proxy(std::make_unique<Detail::ColliderProxy>()) {
  proxy->serial = PhysicsWorld::Get().NextSerial();
}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) Changed();
}

void Collider::SetCenter(Vec3 value) {
  if (std::exchange(center, value) != value) Changed();
}

void Collider::SetSurface(float newFriction, float newBounciness) {
  friction = newFriction;
  bounciness = newBounciness;
  Changed();
}

// If the body found is disabled the result is null; the search does not go on to one further up.
RigidBody* Collider::Body() const {
  RigidBody* const body = Owner()->GetInParent<RigidBody>();
  return body && body->ActiveAndEnabled() ? body : nullptr;
}

Bounds Collider::WorldBounds() const { return PhysicsWorld::Measure(*this).WorldBounds(); }

void Collider::Changed() {
  if (ActiveAndEnabled()) PhysicsWorld::Get().MarkStale(this);
}

void Collider::OnEnable() { Changed(); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void BoxCollider::SetSize(Vec3 value) {
  if (std::exchange(size, value) != value) Changed();
}

Collider::Shape BoxCollider::ScaledShape(Vec3 scale) const { return {size * scale * 0.5f}; }

Collider::Shape SphereCollider::ScaledShape(Vec3 scale) const {
  return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetHeight(float value) {
  if (std::exchange(height, value) != value) Changed();
}

void CapsuleCollider::SetRadius(float value) {
  if (std::exchange(radius, value) != value) Changed();
}

Collider::Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // At radius 0.5 and height 2, scale (1, 2, 1) gives a core reaching 2 - 0.5 = 1.5 either side of
  // the centre. A capsule shorter than its width stops at 0 and becomes a sphere.
  return {{0, std::max(height * scale.y / 2 - scaledRadius, 0.0f), 0}, scaledRadius};
}

}  // namespace Tillory
