// A value that is dragged along a horizontal track.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Tillory {

class Slider final : public Widget, public PointerHandler {
 public:
  // Raised by every change, whether a finger or SetValue made it.
  Event<float> onValueChanged;
  Event<> onRelease;

  // Both are children of the track, whose width is the travel.
  Ref<RectTransform> track;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  bool wholeNumbers = false;

  float Value() const { return value; }
  void SetValue(float next);
  void SetValueWithoutNotify(float next);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  // Pulls the value into the range, silently.
  void SetRange(float min, float max);

  void OnPointerDown(const PointerData& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& /*pointer*/) override { onRelease.Raise(); }

 private:
  void Awake() override { SetValueWithoutNotify(value); }

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace Tillory
