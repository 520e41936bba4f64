#include "player/ui_virtual_touch_zone.h"

namespace Tillory::Quornfield {

void UIVirtualTouchZone::OnPointerDown(const PointerData& pointer) {
  if (finger) return;
  finger = pointer.id;
  CentreOn(ToLocal(pointer));
}

void UIVirtualTouchZone::OnDrag(const PointerData& pointer) {
  if (finger != pointer.id || isControllOff) return;
  const Vec2 drag = (ToLocal(pointer) - pointerDownPosition) / joystickRange;
  Tilt(drag / std::max(1.0f, glm::length(drag)));
}

void UIVirtualTouchZone::OnPointerUp(const PointerData& pointer) {
  if (finger == pointer.id) Lift();
}

void UIVirtualTouchZone::OnControlsStatusChange(bool isActive) {
  if (!finger) return;
  if (const auto point = FingerInside(*finger)) {
    CentreOn(*point);
  } else {
    isControllOff = true;
    CentreOn(handleDefaultPos);
  }
  if (!isActive) isControllOff = true;
  Tilt({});
}

void UIVirtualTouchZone::CentreOn(Vec2 point) {
  pointerDownPosition = point;
  handleRect->SetAnchoredPosition(point);
}

void UIVirtualTouchZone::Tilt(Vec2 direction) {
  handleRectChild->SetAnchoredPosition(direction * joystickRange);
  touchZoneOutputEvent.Raise(Scaled(direction));
}

void UIVirtualTouchZone::Lift() {
  if (!std::exchange(finger, std::nullopt)) return;
  isControllOff = false;
  CentreOn(handleDefaultPos);
  Tilt({});
}

}  // namespace Tillory::Quornfield
