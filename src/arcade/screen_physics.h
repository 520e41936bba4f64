// Motion and contacts on a cabinet's screen, in its units. The world's physics is too coarse for things a few
// centimetres across, and exact arcs play the same at any frame rate.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

inline constexpr char kArcadeObstacleTag[] = "ArcadeObstacle";
inline constexpr char kArcadeCollectableTag[] = "ArcadeCollectable";

// A hit box round the middle of its widget. It does not turn with it.
class ScreenCollider : public Component {
 public:
  explicit ScreenCollider(Vec2 boxSize, bool trigger = true) : size(boxSize), isTrigger(trigger) {}

  Rect Box(const Object* playfield) const;

  Vec2 size;
  bool isTrigger;
};

// Rises and falls; the playfield does the moving forward.
class ScreenBody : public Component {
 public:
  bool isKinematic = true;
  float velocity = 0;

  float Height() const;
  void Place(Vec2 position);
  void Step(float acceleration, float seconds);
};

// Tells of each hit box on the playfield that its object's own has begun to touch.
class ArcadeEvents : public Component {
 public:
  // Both are solid.
  Event<ScreenCollider*> onCollisionColliderEnter;
  Event<ScreenCollider*> onTriggerEnter;

  // Call it once everything has moved.
  void DetectContacts();

 private:
  std::vector<Ref<ScreenCollider>> others;
  std::vector<Ref<ScreenCollider>> touching;
};

}  // namespace Tillory
