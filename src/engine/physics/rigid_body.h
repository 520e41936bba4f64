// Lets the simulation move its object. A body at rest sleeps and costs nothing; setting its pose teleports it.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

namespace Detail {
struct BodyProxy;
}

enum class Constraints { None, FreezeRotation, FreezePosition, FreezeAll };

class RigidBody : public Component {
 public:
  explicit RigidBody(float kilograms = 1);
  ~RigidBody() override;

  // A kinematic body and one with FreezeAll both follow their object. The frozen one still reports its collisions
  // with the scenery, which is how something carried knows that it touches a wall.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);
  Constraints GetConstraints() const { return constraints; }
  void SetConstraints(Constraints value);
  bool IsSimulated() const { return !kinematic && constraints != Constraints::FreezeAll; }

  float Mass() const { return mass; }
  void SetUseGravity(bool value);
  // The share of speed lost each second, 0..1.
  void SetDamping(float linear, float angular);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  friend class PhysicsWorld;
  void Changed();

  float mass;
  float linearDamping = 0.05f;
  float angularDamping = 0.2f;
  bool kinematic = false;
  bool useGravity = true;
  Constraints constraints = Constraints::None;
  std::unique_ptr<Detail::BodyProxy> proxy;
};

}  // namespace Tillory
