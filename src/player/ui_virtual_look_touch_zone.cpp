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
  if (!fingers.erase(pointer.id)) return onMouseClick.Raise();
  isControllOff = false;
  SetFingerOnLookArea(false);
  ShowHandle(false, {});
  Output({});
}

void UIVirtualLookTouchZone::Update() {
  const float share = Clamp01(kTrailRate * Time::Delta());
  bool moved = false;
  for (auto& [id, finger] : fingers) {
    moved |= finger.position != std::exchange(finger.lastFrame, finger.position);
    finger.origin = Lerp(finger.origin, finger.position, share);
  }
  if (!fingers.empty() && !moved) Output(targetOut * (1 - share));
}

// A drag goes on from where the finger is now, unless the controls went off or it has left the zone.
void UIVirtualLookTouchZone::OnControlsStatusChange(bool isActive) {
  if (fingers.empty()) return;
  for (auto& [id, finger] : fingers) {
    finger.origin = finger.position;
    if (!isActive || !FingerInside(id)) isControllOff = true;
  }
  if (isControllOff) ShowHandle(false, {});
  Output({});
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
