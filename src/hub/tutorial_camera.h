// Turns the player's view towards what the tutorial is about, and leaves them looking at it.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Brackwen {
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class TutorialCamera : public Component {
 public:
  Ref<Brackwen::FirstPersonController> FPS;
  float duration = 1.3f;
  // The way between the shop and the street. A turn towards something on the far side of a wall ends here instead,
  // for a wall is all that the player would see.
  std::optional<Vec3> wayThrough;

  // The controls are off while it turns.
  void TurnTowards(Vec3 point);
  // Hands the controls back, wherever the turn has got to.
  void EndTurn();
  bool IsTurning() const { return turning; }

 private:
  void Update() override;
  bool IsWalledOff(Vec3 point) const;

  // Pitch and yaw.
  Vec2 from;
  Vec2 sweep;
  float elapsedTime = 0;
  bool turning = false;
};

}  // namespace Tillory::Quornfield
