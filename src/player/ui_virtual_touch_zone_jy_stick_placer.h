// Catches the first touch ahead of the stick and hands it over; from then on touches pass through it.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {

class UIVirtualTouchZoneJyStickPlacer : public Component, public PointerHandler {
 public:
  Event<const PointerData&> joystickDownOutputEvent;
  Ref<RectTransform> containerRect;
  Ref<RectTransform> handleRect;

  void OnPointerDown(const PointerData& pointer) override {
    if (!handleRect) return;
    joystickDownOutputEvent.Raise(pointer);
    PlaceHandle(true, containerRect->ScreenToLocal(pointer.position));
  }
  void OnPointerUp(const PointerData& /*pointer*/) override {
    if (!handleRect) return;
    PlaceHandle(false, {});
    SetEnabled(false);
  }

 private:
  void Start() override {
    if (handleRect) PlaceHandle(false, {});
  }
  void PlaceHandle(bool shown, Vec2 position) {
    handleRect->Owner()->SetActive(shown);
    handleRect->SetAnchoredPosition(position);
  }
};

}  // namespace Tillory::Quornfield
