/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle; a
 * drag goes the other way, from the pointer's place along the track to a value.
 */
#include "engine/ui/slider.h"

namespace Tillory {

void Slider::SetValue(float next) {
  const float before = value;
  SetValueWithoutNotify(next);
  // Compared after rounding and clamping, so a drag within one whole step raises nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float next) {
  if (wholeNumbers) next = std::round(next);
  // clamp would let NaN through, so it becomes the minimum.
  value = std::isnan(next) ? minValue : std::clamp(next, minValue, maxValue);
  const float share = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetAnchors(Anchor::kBottomLeft, {share, 1});
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValueWithoutNotify(value);
}

void Slider::OnDrag(const PointerData& pointer) {
  RectTransform* travel = track ? track.Get() : Transform();
  const Rect rect = travel->LocalRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, travel->ScreenToLocal(pointer.position).x)));
}

}  // namespace Tillory
