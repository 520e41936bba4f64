#include "player/ui_virtual_look_touch_zone.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kTrailRate = 15;

void SetFingerOnLookArea(bool down) {
  if (InteractionSystem* system = InteractionSystem::Instance()) system->isMouseOverLookArea = down;
}

}  // namespace

void UIVirtualLookTouchZone::OnPointerDown(const PointerData& pointer) {
  if (pointer.id == kMousePointer && Input::Scheme() == ControlScheme::KeyboardMouse) return;
  const Vec2 point = ToLocal(pointer);
  fingers[pointer.id] = {point, point, point};
  SetFingerOnLookArea(true);
  ShowHandle(true, point);
}

void UIVirtualLookTouchZone::OnDrag(const PointerData& pointer) {
  const auto found = fingers.find(pointer.id);
  if (found == fingers.end() || isControllOff) return;
  Finger& finger = found->second;
  finger.position = ToLocal(pointer);
  Output(Scaled(finger.position - finger.origin));
}

void UIVirtualLookTouchZone::OnPointerExit(const PointerData& /*pointer*/) { SetFingerOnLookArea(false); }

void UIVirtualLookTouchZone::OnPointerUp(const PointerData& pointer) {
  const bool known = fingers.erase(pointer.id) > 0;
  if (!known && pointer.id == kMousePointer && Input::Scheme() == ControlScheme::KeyboardMouse) {
    return onMouseClick.Raise();
  }
  isControllOff = false;
  SetFingerOnLookArea(false);
  ShowHandle(false, {});
  Output({});
}

void UIVirtualLookTouchZone::Update() {
  const float share = Clamp01(kTrailRate * Time::Delta());
  for (auto& [id, finger] : fingers) {
    // Each finger's own last position: with one shared between fingers, two resting fingers never let the look fade.
    if (finger.position == finger.lastFrame) Output(targetOut * (1 - share));
    finger.origin = Lerp(finger.origin, finger.position, share);
    finger.lastFrame = finger.position;
  }
}

// With the controls off a finger inside the zone keeps its drag; one that has left the zone is dropped, and while the
// controls come on it is locked until it lifts.
void UIVirtualLookTouchZone::OnControlsStatusChange(bool isActive) {
  Output({});
  // Each finger by its own touch, not the screen's first one, which may be the stick's thumb.
  for (auto found = fingers.begin(); found != fingers.end();) {
    const int id = found->first;
    if (!FingerDown(id)) {
      if (!isActive) isControllOff = true;
      found = fingers.erase(found);
      continue;
    }
    const std::optional<Vec2> inside = FingerInside(id);
    if (handleRect && inside) {
      found->second.origin = found->second.lastFrame = *inside;
      Output({});
      ShowHandle(isActive, *inside);
    }
    if (inside) {
      ++found;
      continue;
    }
    found = fingers.erase(found);
    if (isActive) isControllOff = true;
    ShowHandle(false, {});
  }
}

void UIVirtualLookTouchZone::Output(Vec2 look) {
  targetOut = look;
  touchZoneOutputEvent.Raise(look);
}

void UIVirtualLookTouchZone::ShowHandle(bool shown, Vec2 position) {
  if (!handleRect) return;
  handleRect->Owner()->SetActive(shown);
  handleRect->SetAnchoredPosition(position);
}

// A zone that is hidden under a finger never hears it lift.
void UIVirtualLookTouchZone::LiftAll() {
  while (!fingers.empty()) OnPointerUp({.id = fingers.begin()->first});
}

}  // namespace Tillory::Quornfield
