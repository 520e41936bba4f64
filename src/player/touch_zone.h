// What the stick and the look zone share: a rectangle that turns fingers into a vector, and that follows the switch
// of the controls panel.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {

class TouchZone : public Component, public PointerHandler {
 public:
  Event<Vec2> touchZoneOutputEvent;
  Ref<RectTransform> containerRect;
  Ref<RectTransform> handleRect;  // Goes to where the finger lands.
  float magnitudeMultiplier = 1;
  bool invertXOutputValue = false;
  bool invertYOutputValue = false;

 protected:
  virtual void OnControlsStatusChange(bool isActive) = 0;

  Vec2 ToLocal(const PointerData& pointer) const { return containerRect->ScreenToLocal(pointer.position); }
  // Where that finger is, if it is still down and within the zone.
  std::optional<Vec2> FingerInside(int id) const;
  static bool FingerDown(int id);
  Vec2 Scaled(Vec2 value) const;
  void OnEnable() override;

  // Drags are ignored until the finger lifts.
  bool isControllOff = false;
};

}  // namespace Tillory::Quornfield
