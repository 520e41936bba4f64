// Tells InteractionSystem while what is carried, or the pushed trolley's load, presses against a wall, since a throw
// would leave it on the other side. It sits on a frozen body that reaches from the player to the load.
#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class BoxInteract : public Component {
 public:
  Ref<Outline> redOutLineObj;  // Shown meanwhile.

 private:
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& /*collision*/) override { SetTouching(false); }
  void OnDisable() override { SetTouching(false); }
  void SetTouching(bool value);
};

}  // namespace Tillory::Quornfield
