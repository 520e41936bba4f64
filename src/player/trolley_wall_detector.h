// Notes whether one side of the trolley touches a wall or furniture.
#pragma once

#include "core/layers.h"
#include "engine/base/app_static.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

// Each detector raises the shared flag of its direction while it touches something solid and
// lowers it on exit or when disabled. The flags are static, so readers need no detector, but two
// detectors with the same direction would overwrite each other.
class TrolleyWallDetector : public Component {
 public:
  enum class Direction { Front, Left, Right };

  static inline AppStatic<bool> isFront{false};
  static inline AppStatic<bool> isLeft{false};
  static inline AppStatic<bool> isRight{false};

  Direction direction = Direction::Front;

 private:
  static constexpr LayerMask kSolid = LayerMask::Of({Layers::kResting, Layers::kObstacle, Layers::kWall});

  void OnTriggerStay(Collider* other) override {
    if (Enabled() && kSolid.Has(other->Owner()->Layer())) Flag() = true;
  }
  // Leaving one of two touching colliders also clears the flag; the next stay call for the other
  // raises it again.
  void OnTriggerExit(Collider* /*other*/) override { Flag() = false; }
  void OnDisable() override { Flag() = false; }

  bool& Flag() const {
    if (direction == Direction::Front) return *isFront;
    return direction == Direction::Left ? *isLeft : *isRight;
  }
};

}  // namespace Tillory::Quornfield
