// Shoves the loose things that the player walks into.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class CharacterPush : public Component {
 public:
  float pushStrength = 5;

 private:
  void OnControllerHit(const ControllerHit& hit) override;
};

}  // namespace Tillory::Quornfield
