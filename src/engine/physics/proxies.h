// What the physical world keeps for each collider and body. Private to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"

namespace Tillory {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 p, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(p)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A collider as one piece of a simulated body, in the body's frame.
struct BodyPart {
  Collider::Shape shape;
  Vec3 position;
  Quat rotation;
  int layer = 0;
  float friction = 0;
  float bounciness = 0;
};

struct Detail::ColliderProxy {
  int serial = 0;  // Orders colliders the same way in every run, which addresses would not.
  Volume volume;
  int layer = 0;
  Ref<RigidBody> body;
  bool isCharacter = false;
  bool stale = false;
  bool moved = false;
  btDbvtNode* leaf = nullptr;

  // What simulated bodies bump into. A part of a simulated body has none.
  std::unique_ptr<btCollisionShape> sceneryShape;
  std::unique_ptr<btCollisionObject> scenery;
  Collider::Shape sceneryMadeFrom;
};

struct Detail::BodyProxy {
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  bool stale = false;
  bool teleported = false;
  bool moving = false;
  std::vector<BodyPart> parts;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btRigidBody> simulated;
  Vec3 centerOfMass;
  // Before and after the last step. The object is shown between the two.
  Pose previous;
  Pose current;
  Vec3 velocityBeforeStep;
};

}  // namespace Tillory
