/*
 * Runs the physical world and matches Bullet's objects to the scene's. Changes only queue
 * colliders and bodies as stale; Sync works them off, putting collider volumes in a search tree
 * and giving Bullet a still object for solid colliders outside simulated bodies and a rigid body
 * for simulated ones. Step syncs, lets Bullet move what is awake, writes the poses back to the
 * objects, syncs again and then looks for contacts. Interpolate shows poses between the last two.
 * While either writes a pose, showingPoses marks it as the simulation's own, and stirred lets a
 * world at rest skip the work.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
constexpr float kBoundsMargin = 0.03f;
constexpr float kBoxRounding = 0.005f;
// Larger than kBoxRounding, since Bullet takes the margin out of a box's half extents: the
// thinnest box keeps 0.006 - 0.005 = 0.001 of core.
constexpr float kSmallestExtent = 0.006f;
constexpr float kSleepSpeed = 0.12f;
constexpr float kSleepSpin = 0.4f;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr float kSlowestBounce = 0.8f;

AppStatic<PhysicsWorld> physicsWorld;

btDbvtVolume TreeVolume(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct LeafCollector : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*> found;
};

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
  if (shape.radius > 0 && shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(shape.radius);
  // Bullet wants the distance between the cap centres: radius 0.3 with half extent 0.6 gives 1.2,
  // and a capsule 1.8 tall.
  if (shape.radius > 0) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfExtents.y);
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, kSmallestExtent)));
  box->setMargin(kBoxRounding);
  return box;
}

// Reparenting and turning leave rounding errors, which are no reason to build a shape again.
bool Same(const Collider::Shape& a, const Collider::Shape& b) {
  return glm::distance(a.halfExtents, b.halfExtents) + std::abs(a.radius - b.radius) < 1e-3f;
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
bool SameParts(const BodyPart& a, const BodyPart& b) {
  return Same(a.shape, b.shape) && glm::distance(a.position, b.position) < 1e-3f &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 0.9999f && a.layer == b.layer && a.friction == b.friction &&
         a.bounciness == b.bounciness;
}

std::vector<BodyPart> PartsOf(const RigidBody& body) {
  // The conjugate of a unit quaternion is its inverse. It brings world poses into the body's
  // frame, so moving the whole body leaves its parts equal.
  const Quat unturn = glm::conjugate(body.Owner()->Rotation());
  std::vector<BodyPart> parts;
  for (const Collider* collider : body.Owner()->GetAllInChildren<Collider>()) {
    // A collider under a nested body belongs to that body, not to this one.
    if (!collider->ActiveAndEnabled() || collider->IsTrigger() || collider->Body() != &body) continue;
    const Object& object = *collider->Owner();
    parts.push_back({collider->ScaledShape(glm::abs(object.WorldScale())),
                     unturn * (object.TransformPoint(collider->Center()) - body.Owner()->Position()),
                     unturn * object.Rotation(), object.Layer(), collider->Friction(), collider->Bounciness()});
  }
  return parts;
}

// The last shape in `shapes` is the body's.
void MakeBodyShapes(Detail::BodyProxy& proxy) {
  proxy.centerOfMass = {};
  for (const BodyPart& part : proxy.parts) {
    proxy.shapes.push_back(MakeShape(part.shape));
    // Each part counts the same, whatever its size: parts at x = 0 and x = 2 give 1, and their
    // shapes then sit at -1 and 1, because Bullet turns a body about its shape's origin.
    proxy.centerOfMass += part.position / static_cast<float>(proxy.parts.size());
  }
  if (proxy.parts.empty()) proxy.shapes.push_back(MakeShape({.radius = 0.1f}));
  // A lone, unturned part needs no compound, as its offset is already the centre of mass.
  if (proxy.parts.empty() || (proxy.parts.size() == 1 && std::abs(proxy.parts[0].rotation.w) > 0.9999f)) return;

  auto compound = std::make_unique<btCompoundShape>();
  for (size_t i = 0; i < proxy.parts.size(); ++i) {
    const BodyPart& part = proxy.parts[i];
    compound->addChildShape(ToBullet(part.position - proxy.centerOfMass, part.rotation), proxy.shapes[i].get());
  }
  // The compound keeps bare pointers to its children, so they have to stay in the list as long as
  // it does.
  proxy.shapes.push_back(std::move(compound));
}

btScalar LivelierBounce(const btCollisionObject* a, const btCollisionObject* b) {
  // Bullet would multiply the two. With the larger, a ball of 0.8 still bounces on a floor of 0.
  return std::max(a->getRestitution(), b->getRestitution());
}
}  // namespace

void PhysicsSystem::Step() { physicsWorld->Step(); }

void PhysicsSystem::Interpolate(float share) { physicsWorld->Interpolate(share); }

PhysicsWorld& PhysicsWorld::Get() { return *physicsWorld; }

PhysicsWorld::PhysicsWorld() {
  meets.fill(LayerMask::All());
  // This and the callback below are globals of Bullet, shared by every world in the process.
  gDeactivationTime = kSecondsToFallAsleep;
  gCalculateCombinedRestitutionCallback = LivelierBounce;
  dynamics.setGravity({0, Physics::kGravity, 0});
  // Bullet now refreshes the bounds of active objects only, so code that moves scenery or a
  // sleeping body must call updateSingleAabb.
  dynamics.setForceUpdateAllAabbs(false);
  dynamics.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto isBody = [](const btBroadphaseProxy* proxy) {
    return btRigidBody::upcast(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  };
  // The group is the layer's number, and -1 for a body with nothing solid.
  return (isBody(a) || isBody(b)) && a->m_collisionFilterGroup >= 0 &&
         physicsWorld->LayersCollide(a->m_collisionFilterGroup, b->m_collisionFilterGroup);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  stirred = true;
  // Written both ways round, so that LayersCollide answers the same in either order: turning off 2
  // and 5 clears bit 5 of meets[2] and bit 2 of meets[5].
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    meets.at(layer).bits = collide ? meets[layer].bits | 1u << other : meets[layer].bits & ~(1u << other);
  }
}

// The flag keeps a collider from being queued twice before Sync clears it. Showing a simulated
// pose does not move the parts within their body, so the body need not be looked at again.
void PhysicsWorld::MarkStale(Collider* collider) {
  if (!std::exchange(collider->proxy->stale, true)) staleColliders.emplace_back(collider);
  if (!showingPoses && collider->proxy->body) MarkStale(collider->proxy->body);
}

void PhysicsWorld::MarkStale(RigidBody* body) {
  if (!std::exchange(body->proxy->stale, true)) staleBodies.emplace_back(body);
}

// Any move but the simulation's own is a teleport, and SyncBody then starts from the object's
// pose.
void PhysicsWorld::BodyMoved(RigidBody* body) {
  if (showingPoses) return;
  body->proxy->teleported = true;
  MarkStale(body);
}

void PhysicsWorld::Remove(Collider* collider) {
  Detail::ColliderProxy& proxy = *collider->proxy;
  if (!proxy.leaf) return;
  stirred = true;
  WakeBodiesAround(*collider);
  SyncScenery(*collider, false);
  tree.remove(std::exchange(proxy.leaf, nullptr));
  // The body has lost a part and must gather its parts again.
  if (proxy.body) MarkStale(proxy.body);
}

void PhysicsWorld::Remove(RigidBody* body) {
  Detail::BodyProxy& proxy = *body->proxy;
  if (!proxy.simulated) return;
  stirred = true;
  // The order matters: the world lets go of the body before it is freed, and the body goes before
  // the shapes it points to.
  dynamics.removeRigidBody(proxy.simulated.get());
  std::erase(simulatedBodies, body);
  proxy.simulated.reset();
  proxy.shapes.clear();
  proxy.moving = false;
}

void PhysicsWorld::Sync() {
  if (!staleColliders.empty() || !staleBodies.empty()) stirred = true;
  // Colliders go first: one that has joined another body marks that body stale, and the loop below
  // handles it in the same call.
  for (Collider* collider : staleColliders) {
    if (collider && std::exchange(collider->proxy->stale, false) && collider->ActiveAndEnabled())
      SyncCollider(*collider);
  }
  staleColliders.clear();
  for (RigidBody* body : staleBodies) {
    if (body && std::exchange(body->proxy->stale, false)) SyncBody(*body);
  }
  staleBodies.clear();
}

Volume PhysicsWorld::Measure(const Collider& collider) {
  const Object& object = *collider.Owner();
  const Collider::Shape shape = collider.ScaledShape(glm::abs(object.WorldScale()));
  return {object.TransformPoint(collider.Center()), glm::mat3_cast(object.Rotation()), shape.halfExtents, shape.radius};
}

void PhysicsWorld::SyncCollider(Collider& collider) {
  Detail::ColliderProxy& proxy = *collider.proxy;
  RigidBody* const body = collider.Body();
  const bool partOfBody = body && body->IsSimulated();
  // The simulation's own moves wake nobody. Otherwise a settling body could find itself in the
  // search, be activated at each step and never fall asleep. Other changes wake the bodies around
  // both the old place and the new.
  const bool movedBySimulation = partOfBody && body == proxy.body && !body->proxy->stale;
  if (proxy.leaf && !movedBySimulation) WakeBodiesAround(collider);
  if (body && body != proxy.body) MarkStale(body);

  proxy.body = body;
  proxy.volume = Measure(collider);
  proxy.layer = collider.Owner()->Layer();
  btDbvtVolume bounds = TreeVolume(proxy.volume.WorldBounds(kBoundsMargin));
  if (proxy.leaf) {
    tree.update(proxy.leaf, bounds);
  } else {
    proxy.leaf = tree.insert(bounds, &collider);
    proxy.isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
  }

  SyncScenery(collider, !partOfBody && !collider.IsTrigger());
  if (!movedBySimulation) WakeBodiesAround(collider);
  if (!std::exchange(proxy.moved, true)) movedColliders.emplace_back(&collider);
}

void PhysicsWorld::SyncScenery(Collider& collider, bool wanted) {
  Detail::ColliderProxy& proxy = *collider.proxy;
  const Collider::Shape shape{proxy.volume.halfExtents, proxy.volume.radius};
  // Bullet stores the layer when an object is added, so a new layer, like a new shape, means
  // building the object again. A mere move keeps it.
  if (proxy.scenery && (!wanted || !Same(shape, proxy.sceneryMadeFrom) ||
                        proxy.scenery->getBroadphaseHandle()->m_collisionFilterGroup != proxy.layer)) {
    dynamics.removeCollisionObject(proxy.scenery.get());
    proxy.scenery.reset();
  }
  if (!wanted) return;

  if (!proxy.scenery) {
    proxy.sceneryMadeFrom = shape;
    proxy.sceneryShape = MakeShape(shape);
    proxy.scenery = std::make_unique<btCollisionObject>();
    proxy.scenery->setCollisionShape(proxy.sceneryShape.get());
    // Bullet skips a pair when neither side is active. Scenery that counted as awake would keep
    // bodies asleep on it being tested.
    proxy.scenery->setActivationState(ISLAND_SLEEPING);
  }
  proxy.scenery->setWorldTransform(ToBullet(proxy.volume.center, collider.Owner()->Rotation()));
  proxy.scenery->setFriction(collider.Friction());
  proxy.scenery->setRestitution(collider.Bounciness());
  if (proxy.scenery->getBroadphaseHandle()) {
    dynamics.updateSingleAabb(proxy.scenery.get());
  } else {
    // The mask of 0 is not consulted, since PairFilter replaces Bullet's own test of group and
    // mask.
    dynamics.addCollisionObject(proxy.scenery.get(), proxy.layer, 0);
  }
}

// Whatever slept on this collider, or is now in its way, has to look round again.
void PhysicsWorld::WakeBodiesAround(const Collider& collider) {
  const Detail::ColliderProxy& proxy = *collider.proxy;
  if (collider.IsTrigger() || simulatedBodies.empty() || meets[proxy.layer].bits == 0) return;
  // The boxes in the tree are widened by kBoundsMargin, so a body resting a hair's breadth away is
  // found too.
  for (const Collider* other : CollidersIn(proxy.volume.WorldBounds())) {
    const RigidBody* const body = other->proxy->body;
    if (!body || !body->proxy->simulated || !LayersCollide(proxy.layer, other->proxy->layer)) continue;
    body->proxy->simulated->activate();
    stirred = true;
  }
}

void PhysicsWorld::SyncBody(RigidBody& body) {
  Detail::BodyProxy& proxy = *body.proxy;
  if (!body.ActiveAndEnabled() || !body.IsSimulated()) {
    Remove(&body);
    return;
  }
  std::vector<BodyPart> parts = PartsOf(body);
  if (std::exchange(proxy.teleported, false) || !proxy.simulated) {
    // Equal poses keep Interpolate from sliding the object across from its old place.
    proxy.previous = proxy.current = {body.Owner()->Position(), body.Owner()->Rotation()};
  }
  if (!proxy.simulated || !std::ranges::equal(parts, proxy.parts, SameParts)) Rebuild(body, std::move(parts));

  btRigidBody& simulated = *proxy.simulated;
  // The object itself may be shown part of the way through the last step. Starting from its pose
  // would pull the body back whenever, say, its damping changed.
  const auto& [position, rotation] = proxy.current;
  simulated.setCenterOfMassTransform(ToBullet(position + rotation * proxy.centerOfMass, rotation));
  simulated.setGravity({0, body.useGravity ? Physics::kGravity : 0, 0});
  simulated.setDamping(body.linearDamping, body.angularDamping);
  simulated.setAngularFactor(body.constraints == Constraints::FreezeRotation ? 0 : 1);
  simulated.setLinearFactor(ToBullet(Vec3(body.constraints == Constraints::FreezePosition ? 0 : 1)));
  simulated.activate();
  dynamics.updateSingleAabb(&simulated);
}

void PhysicsWorld::Rebuild(RigidBody& body, std::vector<BodyPart> parts) {
  Detail::BodyProxy& proxy = *body.proxy;
  // Read before Remove frees the old body, so that gaining or losing a part does not stop it.
  const btVector3 velocity = proxy.simulated ? proxy.simulated->getLinearVelocity() : btVector3(0, 0, 0);
  const btVector3 spin = proxy.simulated ? proxy.simulated->getAngularVelocity() : btVector3(0, 0, 0);
  Remove(&body);
  proxy.parts = std::move(parts);
  MakeBodyShapes(proxy);

  btCollisionShape* const shape = proxy.shapes.back().get();
  btVector3 inertia;
  shape->calculateLocalInertia(body.mass, inertia);
  proxy.simulated = std::make_unique<btRigidBody>(body.mass, nullptr, shape, inertia);
  btRigidBody& simulated = *proxy.simulated;
  simulated.setLinearVelocity(velocity);
  simulated.setAngularVelocity(spin);
  simulated.setSleepingThresholds(kSleepSpeed, kSleepSpin);
  // Gravity is set for each body in SyncBody, so that useGravity can turn it off.
  simulated.setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (!proxy.parts.empty()) {
    // The first part speaks for the whole body in friction, bounciness, layer and the thickness
    // used below.
    const BodyPart& main = proxy.parts.front();
    const Vec3 half = main.shape.halfExtents + main.shape.radius;
    const float thinnest = std::min({half.x, half.y, half.z});
    simulated.setFriction(main.friction);
    simulated.setRestitution(main.bounciness);
    // Keeps fast bodies from passing through thin things. With half extents of 0.1, 0.5 and 0.5,
    // continuous detection starts above 0.2 a step, the full thickness, and uses a sphere of
    // radius 0.09.
    simulated.setCcdMotionThreshold(2 * thinnest);
    simulated.setCcdSweptSphereRadius(0.9f * thinnest);
  }
  // The body is still at the origin here; SyncBody places it right after.
  dynamics.addRigidBody(&simulated, proxy.parts.empty() ? -1 : proxy.parts.front().layer, 0);
  simulatedBodies.push_back(&body);
}

// Syncs first, so a body changed a moment ago is up to date. The pointer holds only until the body
// is rebuilt or removed, so it should not be kept.
btRigidBody* PhysicsWorld::SimulatedBody(const RigidBody* body) {
  Sync();
  // The caller may wake it or change its speed.
  stirred = true;
  return body->proxy->simulated.get();
}

void PhysicsWorld::ShowPose(RigidBody& body, const Detail::BodyProxy::Pose& pose) {
  showingPoses = true;
  body.Owner()->SetPose(pose.position, pose.rotation);
  body.Owner()->WorldMatrix();  // Read back, so that the next move of an ancestor is told.
  showingPoses = false;
}

void PhysicsWorld::Step() {
  Sync();
  if (!stirred) return ReportLasting();
  stirred = false;
  bool anyAwake = false;
  for (const RigidBody* body : simulatedBodies) {
    // Taken now because the solver changes speeds on impact.
    body->proxy->velocityBeforeStep = FromBullet(body->proxy->simulated->getLinearVelocity());
    anyAwake = anyAwake || body->proxy->simulated->isActive();
  }
  // With 0 substeps Bullet advances by exactly this time at once, carrying nothing over to the
  // next call.
  if (anyAwake) dynamics.stepSimulation(Time::kFixedStep, 0);
  stirred = anyAwake;

  for (RigidBody* body : simulatedBodies) {
    Detail::BodyProxy& proxy = *body->proxy;
    // A body that fell asleep in this step is handled once more, so that its object ends at the
    // final pose.
    const bool wasMoving = std::exchange(proxy.moving, proxy.simulated->isActive());
    if (!wasMoving && !proxy.moving) continue;
    stirred = true;
    const btTransform& placed = proxy.simulated->getCenterOfMassTransform();
    const Quat rotation = FromBullet(placed.getRotation());
    // Goes from the centre of mass back to the object's origin, the reverse of what SyncBody does.
    proxy.previous =
        std::exchange(proxy.current, {FromBullet(placed.getOrigin()) - rotation * proxy.centerOfMass, rotation});
    ShowPose(*body, proxy.current);
  }
  Sync();
  FindContacts();
  ReportContacts();
}

void PhysicsWorld::Interpolate(float share) {
  // Takes in a teleport made since the step, which the older poses would otherwise overwrite.
  Sync();
  // Still, no body is moving.
  if (!stirred) return;
  for (RigidBody* body : simulatedBodies) {
    const Detail::BodyProxy& proxy = *body->proxy;
    if (!proxy.moving) continue;
    // At a share of 0.25, a body that went from x = 2 to x = 4 is shown at 2.5.
    ShowPose(*body, {Lerp(proxy.previous.position, proxy.current.position, share),
                     Slerp(proxy.previous.rotation, proxy.current.rotation, share)});
  }
}

// The tree's shape depends on the addresses of its nodes.
std::vector<Collider*> PhysicsWorld::InOrder(std::vector<Collider*> colliders) {
  std::ranges::sort(colliders, {}, [](const Collider* collider) { return collider->proxy->serial; });
  return colliders;
}

// Compares boxes only, so a collider found here may still lie outside the bounds. The tree is read
// as the last Sync left it.
std::vector<Collider*> PhysicsWorld::CollidersIn(const Bounds& bounds) const {
  LeafCollector collector;
  tree.collideTV(tree.m_root, TreeVolume(bounds), collector);
  return InOrder(std::move(collector.found));
}

std::vector<Collider*> PhysicsWorld::CollidersAlong(Vec3 from, Vec3 to) const {
  LeafCollector collector;
  btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
  return InOrder(std::move(collector.found));
}

}  // namespace Tillory
