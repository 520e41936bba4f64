// The floating movement stick: its base goes to where the finger lands, and its knob follows the drag.
#pragma once

#include "player/touch_zone.h"

namespace Tillory::Quornfield {

class UIVirtualTouchZone : public TouchZone {
 public:
  Ref<RectTransform> handleRectChild;  // The knob.
  float joystickRange = 50;

  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;

 private:
  void Awake() override { handleDefaultPos = handleRect->AnchoredPosition(); }
  // A stick hidden under a thumb never hears it lift, and would walk the player on.
  void OnDisable() override { Lift(); }
  void OnControlsStatusChange(bool isActive) override;

  void CentreOn(Vec2 point);
  void Tilt(Vec2 direction);
  void Lift();

  std::optional<int> finger;
  Vec2 pointerDownPosition;
  Vec2 handleDefaultPos;
};

}  // namespace Tillory::Quornfield
