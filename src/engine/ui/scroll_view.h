// A window on a larger child, which drags with inertia, springs back at its ends and takes the wheel.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Tillory {

class ScrollView final : public Widget, public PointerHandler {
 public:
  // A child pinned to the top, or to the left when horizontal.
  Ref<RectTransform> content;
  bool horizontal = false;
  // Of the thin bar that shows how much more there is.
  Color barColor = kClear;

  // Units from the start.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float units);
  void ScrollToStart() { SetOffset(0); }
  // Scrolls just far enough to show a descendant.
  void Reveal(RectTransform* target);
  void StopGliding() { velocity = 0; }
  void Wheel(float notches);

  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;

 private:
  void OnAttached() override;
  void OnDisable() override;
  void Update() override;
  std::optional<float> ContentHeight(float width) override;
  bool FillsRow() override { return !horizontal; }
  void PaintOverChildren(const PaintState& state, const Rect& rect) override;

  int Axis() const { return horizontal ? 0 : 1; }
  // Of the content's movement as the offset grows.
  float Sign() const { return horizontal ? -1 : 1; }
  void MoveTo(float offset);
  void Glide(float seconds);

  std::optional<int> finger;
  // Where the content would be if its ends did not hold it back.
  float draggedOffset = 0;
  float offsetLastFrame = 0;
  float velocity = 0;
};

}  // namespace Tillory
