// Tells InteractionSystem while a carried box, or the pushed trolley's load, presses against a wall.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class BoxInteract : public Component {
 public:
  Ref<Object> redOutLineObj;  // Shown meanwhile.

  void ClearContact() { SetTouching(false); }

 private:
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnLayerChanged() override { ClearContact(); }
  void OnDisable() override { ClearContact(); }
  void SetTouching(bool value);

  bool touching = false;
};

}  // namespace Tillory::Quornfield
