// Spins and bobs a marker arrow in the world.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class ArrowAnimateObject : public Component {
 public:
  Vec3 rotationAxis = kUp;
  float rotationSpeed = 80;
  float yoyoAmplitude = 0.3f;
  // Radians a second.
  float yoyoFrequency = 5;

 private:
  void Start() override;
  void Update() override;

  Vec3 initialPosition;
};

}  // namespace Tillory::Quornfield
