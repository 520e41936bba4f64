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
};

}  // namespace Tillory
