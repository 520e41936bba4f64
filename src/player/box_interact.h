// Tells InteractionSystem while a carried box, or the pushed trolley's load, presses against a wall.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class BoxInteract : public Component {
 public:
  Ref<Object> redOutLineObj;  // Shown meanwhile.

  void ClearContact();

 private:
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

}  // namespace Tillory::Quornfield
