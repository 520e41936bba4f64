// Catches the first touch ahead of the stick and hands it over; from then on touches pass through it.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {

// On the object of `containerImage`, which blocks the pointer while it is to catch touches.
class UIVirtualTouchZoneJyStickPlacer : public Component, public PointerHandler {
 public:
  Ref<RectTransform> containerRect;
  Ref<Image> containerImage;  // Catches the first touch.
  Ref<RectTransform> handleRect;
  Vec2 pointerDownPosition;
  Event<const PointerData&> joystickDownOutputEvent;

  void OnPointerDown(const PointerData& pointer) override {
    pointerDownPosition = containerRect->ScreenToLocal(pointer.position);
    if (!handleRect) return;
    joystickDownOutputEvent.Raise(pointer);
    if (containerImage) containerImage->Transform()->SetBlocksPointer(false);
    PlaceHandle(true, pointerDownPosition);
  }
  void OnPointerUp(const PointerData& /*pointer*/) override {
    pointerDownPosition = {};
    if (handleRect) PlaceHandle(false, {});
  }
  bool CatchesPresses() const override { return !containerImage || containerImage->Transform()->BlocksPointer(); }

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
