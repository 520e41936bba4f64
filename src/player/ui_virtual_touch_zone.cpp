#include "player/ui_virtual_touch_zone.h"

#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void UIVirtualTouchZone::OnPointerDown(const PointerData& pointer) {
  // One thumb drives the stick: a second one landing on its zone would snatch the centre and fight it for the output.
  if (finger) return;
  finger = pointer.id;
  handleRect->Owner()->SetActive(true);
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

// With the controls off a thumb inside the zone keeps the stick: only one that has slid out of it while they come
// on locks it.
void UIVirtualTouchZone::OnControlsStatusChange(bool isActive) {
  if (!handleRect) return;
  // The stick's own thumb, not the screen's first touch, which may be the look zone's finger.
  if (finger && FingerDown(*finger)) {
    if (const auto point = FingerInside(*finger)) {
      CentreOn(*point);
    } else {
      if (isActive) isControllOff = true;
      CentreOn(handleDefaultPos);
    }
  } else {
    if (!isActive && finger) isControllOff = true;
    CentreOn(handleDefaultPos);
  }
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
