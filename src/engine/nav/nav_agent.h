// Walks its object along the walk graph and round other agents. Setting the object's position teleports the agent.
// One that is never sent anywhere stands for a body that the game moves, such as the player: the others keep out of
// its room and step out of its way, and it is never moved itself.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

namespace Detail {
struct NavRoute;
}

class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  // While false the agent stands, and game code is free to move the object.
  bool canMove = true;
  // Turns the object to face the way it walks.
  bool enableRotation = true;
  float maxSpeed = 1.4f;
  float turnDegreesPerSecond = 420;
  float endReachedDistance = 0.2f;
  // The room that it keeps from other agents.
  float radius = 0.25f;

  Vec3 Destination() const { return destination.value_or(Vec3()); }
  // Takes effect with the next SearchPath.
  void SetDestination(Vec3 point) { destination = point; }
  void SearchPath();

  bool PathPending() const { return pathPending; }
  // Within endReachedDistance of where the path ends, which is short of the destination when that is cut off.
  bool ReachedEndOfPath() const;
  bool ReachedDestination() const;
  // Infinite while there is no path.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;

  std::optional<Vec3> destination;
  bool pathPending = false;
  Vec3 velocity;
  std::unique_ptr<Detail::NavRoute> route;
};

}  // namespace Tillory
