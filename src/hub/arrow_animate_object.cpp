/*
 * Turns its owner a little each frame and swings its height around the one noted at the start,
 * leaving x and z as they are.
 */
#include "hub/arrow_animate_object.h"

#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void ArrowAnimateObject::Start() { initialPosition = Owner()->Position(); }

void ArrowAnimateObject::Update() {
  Owner()->Rotate(rotationAxis * rotationSpeed * Time::Delta());
  Vec3 position = Owner()->Position();
  position.y = initialPosition.y + yoyoAmplitude * std::sin(Time::Now() * yoyoFrequency);
  Owner()->SetPosition(position);
}

}  // namespace Tillory::Quornfield
