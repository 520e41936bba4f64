// Shapes that bodies hit, casts find and fingers press. Each is on the layer of its object, follows its object's
// pose and scale, and belongs to the nearest RigidBody on or above its object; without one it is part of the scenery.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

namespace Detail {
struct ColliderProxy;
}

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger blocks nothing. It reports overlaps in which either side has a RigidBody or is a character.
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);
  void SetSurface(float newFriction, float newBounciness);
  float Friction() const { return friction; }
  float Bounciness() const { return bounciness; }

  RigidBody* Body() const;
  Bounds WorldBounds() const;

  // A box with these half extents, rounded by `radius`: every collider is one of these, in metres of the world.
  struct Shape {
    Vec3 halfExtents;
    float radius = 0;
    bool operator==(const Shape&) const = default;
  };
  virtual Shape ScaledShape(Vec3 scale) const = 0;

 protected:
  explicit Collider(Vec3 localCenter);
  void Changed();
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { Changed(); }
  void OnParentChanged() override { Changed(); }
  void OnLayerChanged() override { Changed(); }

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  Vec3 center;
  bool trigger = false;
  float friction = 0.7f;
  float bounciness = 0;
  std::unique_ptr<Detail::ColliderProxy> proxy;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(boxSize) {}

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);
  Shape ScaledShape(Vec3 scale) const override;

 private:
  Vec3 size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius, Vec3 localCenter = {}) : Collider(localCenter), radius(sphereRadius) {}

  float Radius() const { return radius; }
  Shape ScaledShape(Vec3 scale) const override;

 private:
  float radius;
};

// Upright; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 localCenter = {})
      : Collider(localCenter), radius(capsuleRadius), height(capsuleHeight) {}

  float Radius() const { return radius; }
  void SetRadius(float value);
  float Height() const { return height; }
  void SetHeight(float value);
  Shape ScaledShape(Vec3 scale) const override;

 private:
  float radius;
  float height;
};

struct Collision {
  Collider* collider = nullptr;  // The other one.
  Vec3 point;
  Vec3 normal;  // Away from the other one.
  float impactSpeed = 0;
};

}  // namespace Tillory
