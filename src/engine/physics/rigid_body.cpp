/*
 * Keeps a body's settings and passes changes on to PhysicsWorld, which applies them at its next
 * Sync. Speeds are not stored here: they are read from and written to Bullet's body, and without
 * one they read as zero and setting them does nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory {

RigidBody::RigidBody(float kilograms) : mass(kilograms), proxy(std::make_unique<Detail::BodyProxy>()) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
  if (std::exchange(kinematic, value) != value) Changed();
}

void RigidBody::SetConstraints(Constraints value) {
  if (std::exchange(constraints, value) != value) Changed();
}

void RigidBody::SetUseGravity(bool value) {
  if (std::exchange(useGravity, value) != value) Changed();
}

void RigidBody::SetDamping(float linear, float angular) {
  linearDamping = linear;
  angularDamping = angular;
  Changed();
}

Vec3 RigidBody::Velocity() const {
  const btRigidBody* const body = PhysicsWorld::Get().SimulatedBody(this);
  return body ? FromBullet(body->getLinearVelocity()) : Vec3();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (btRigidBody* const body = PhysicsWorld::Get().SimulatedBody(this)) {
    // The factor is 0 on a frozen axis, so under FreezePosition a velocity of 3 becomes 0.
    body->setLinearVelocity(ToBullet(velocity) * body->getLinearFactor());
    body->activate();
  }
}

Vec3 RigidBody::AngularVelocity() const {
  const btRigidBody* const body = PhysicsWorld::Get().SimulatedBody(this);
  return body ? FromBullet(body->getAngularVelocity()) : Vec3();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (btRigidBody* const body = PhysicsWorld::Get().SimulatedBody(this)) {
    body->setAngularVelocity(ToBullet(velocity) * body->getAngularFactor());
    body->activate();
  }
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* const body = PhysicsWorld::Get().SimulatedBody(this);
  return !body || !body->isActive();
}

void RigidBody::OnEnable() { Changed(); }

void RigidBody::OnDisable() {
  PhysicsWorld::Get().Remove(this);
  Changed();
}

void RigidBody::OnTransformChanged() {
  // Without a simulated body there is no pose to correct; SyncBody reads the object's when it
  // makes one.
  if (proxy->simulated) PhysicsWorld::Get().BodyMoved(this);
}

// A body that stops being simulated leaves Bullet at once. Its colliders are told as well, because
// they switch between being parts of a body and being scenery.
void RigidBody::Changed() {
  if (!IsSimulated()) PhysicsWorld::Get().Remove(this);
  PhysicsWorld::Get().MarkStale(this);
  for (Collider* collider : Owner()->GetAllInChildren<Collider>()) collider->Changed();
}

}  // namespace Tillory
