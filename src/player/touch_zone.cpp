/*
 * Looks up fingers by their id, tests them against the zone's rectangle, and flips and scales the
 * resulting vector.
 */
#include "player/touch_zone.h"

#include <algorithm>

#include "engine/input/input.h"
#include "hub/controls_panel_manager.h"

namespace Tillory::Quornfield {

void TouchZone::OnEnable() {
  if (auto* controls = ControlsPanelManager::Instance())
    Listen(controls->OnControlsStatusChange, &TouchZone::OnControlsStatusChange);
}

// Gives nothing both for a lifted finger and for one that strayed outside; FingerDown tells the
// two apart.
std::optional<Vec2> TouchZone::FingerInside(int id) const {
  for (const Touch& touch : Input::Touches()) {
    const Vec2 point = containerRect->ScreenToLocal(touch.position);
    if (touch.id == id && containerRect->LocalRect().Contains(point)) return point;
  }
  return std::nullopt;
}

bool TouchZone::FingerDown(int id) {
  return std::ranges::any_of(Input::Touches(), [id](const Touch& touch) { return touch.id == id; });
}

Vec2 TouchZone::Scaled(Vec2 value) const {
  // With X inverted and a multiplier of 2, (3, 4) becomes (-6, 8).
  return value * Vec2(invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1) * magnitudeMultiplier;
}

}  // namespace Tillory::Quornfield
