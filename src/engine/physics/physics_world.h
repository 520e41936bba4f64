// Keeps the colliders' volumes and Bullet's bodies in step with the objects, and reports contacts.
// Only what has changed is looked at again, and with every body asleep a step does next to nothing.
// Private to engine/physics.
#pragma once

#include <array>
#include <functional>

#include "engine/physics/proxies.h"
#include "engine/scene/component_messages.h"
#include "engine/scene/layer_mask.h"

namespace Tillory {

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  PhysicsWorld();

  void MarkStale(Collider* collider);
  void MarkStale(RigidBody* body);
  void BodyMoved(RigidBody* body);
  void Remove(Collider* collider);
  void Remove(RigidBody* body);
  int NextSerial() { return ++serials; }
  // Takes in every change since the last call.
  void Sync();

  void Step();
  void Interpolate(float share);

  // In a repeatable order.
  std::vector<Collider*> CollidersIn(const Bounds& bounds) const;
  std::vector<Collider*> CollidersAlong(Vec3 from, Vec3 to) const;
  static const Volume& VolumeOf(const Collider* collider) { return collider->proxy->volume; }
  static Volume Measure(const Collider& collider);
  // Null while the body is not being simulated.
  btRigidBody* SimulatedBody(const RigidBody* body);

  bool LayersCollide(int a, int b) const { return meets[a].Has(b); }
  void SetLayersCollide(int a, int b, bool collide);

 private:
  struct Contact {
    std::pair<int, int> key;  // The two colliders' serials, the lower first.
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    Gap gap;
    bool entered = false;
    bool ended = false;
  };

  // Pairs in which nothing can move never reach Bullet's narrow phase.
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  static std::vector<Collider*> InOrder(std::vector<Collider*> colliders);
  void SyncCollider(Collider& collider);
  void SyncScenery(Collider& collider, bool wanted);
  void WakeBodiesAround(const Collider& collider);
  void SyncBody(RigidBody& body);
  void Rebuild(RigidBody& body, std::vector<BodyPart> parts);
  void ShowPose(RigidBody& body, const Detail::BodyProxy::Pose& pose);

  void FindContacts();
  bool CanTouch(const Collider& a, const Collider& b) const;
  static bool Touches(Contact& contact);
  void ReportContacts();
  void ReportLasting();
  static bool StayUnheard(const Contact& contact);
  static void Report(Collider* to, Collider* other, const Contact& contact, ContactPhase phase);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  PairFilter filter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  btDbvt tree;
  std::array<LayerMask, kLayerCount> meets;
  int serials = 0;
  bool showingPoses = false;
  // False once a step found every body asleep and still, nothing moved and no contact begun or ended, and nothing
  // has happened since that could change that: such a world steps as it stands, without walking its bodies or
  // contacts, and reports again that the same contacts last.
  bool stirred = true;
  std::vector<size_t> lasting;
  // Set when none of those reaches a component, as long as no new one can hear it.
  bool lastingUnheard = false;
  unsigned stayListenersSeen = 0;
  std::vector<Ref<Collider>> staleColliders;
  std::vector<Ref<Collider>> movedColliders;
  std::vector<Ref<RigidBody>> staleBodies;
  std::vector<RigidBody*> simulatedBodies;
  // Sorted by key, and so walked in the order of the pairs. Flat, since each step walks them all.
  std::vector<Contact> contacts;
};

}  // namespace Tillory
