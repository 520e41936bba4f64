// Keeps its object's Z axis pointing at another object.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

class LookAtConstraint : public Component {
 public:
  Ref<Object> source;
  float weight = 1;
  bool constraintActive = false;
  // Turned by this after aiming; 180 degrees of yaw shows a sign's face to the source.
  Vec3 rotationOffset;
  bool keepUpright = false;

 private:
  void LateUpdate() override;
};

}  // namespace Tillory
