// A trigger in the shop's doorway, facing inwards, that knows on which side the player is.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class DoorTrigger : public Component {
 private:
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  Vec3 previousPosition;  // Where the player came in.
};

}  // namespace Tillory::Quornfield
