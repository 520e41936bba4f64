// Where a widget lies in its parent, in canvas units with Y up. Its object's local scale and roll apply about the
// pivot, and its local position is added as an offset, so the ordinary tweens and punches work on widgets.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

  float left, top, right, bottom;
};

class RectTransform final : public Component {
 public:
  // The object's rectangle, added if it has none. It starts centred in its parent.
  static RectTransform* Of(Object* object);

  // Fractions of the parent. Along an axis on which the two differ, the rectangle stretches with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  // From the anchor to the pivot. In a row, column or grid: from the place that it was given.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value);
  // The size asked for, where 0 means as large as the content (a text, a row, a column).
  // Along a stretched axis it is what is added to the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  // The most that the content may ask for; 0 is no limit.
  void SetMaxSize(Vec2 value);

  // Pins one of its points, and its pivot, to the same point of the parent.
  void Place(Vec2 anchor, Vec2 offset = {});
  void Fill(Insets margins = {});

  // Its share of the spare room in a row or column. With a share, its size along that axis is only a minimum.
  float Grow() const { return grow; }
  void SetGrow(float share);
  // Keeps to its anchors inside a row, column or grid.
  void SetIgnoresLayout(bool value);
  void SetClipsChildren(bool value);
  // Presses on it reach nothing behind it. An object with a PointerHandler needs no such mark.
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  // These lay out whatever is needed first, shown or not.
  Vec2 Size();
  // With the pivot as the origin.
  Rect LocalRect();
  // In pixels; on a world canvas, as the camera sees it.
  Rect ScreenRect();
  Vec2 ScreenToLocal(Vec2 pixel);
  Vec2 LocalToScreen(Vec2 local);
  // Moves it so that its pivot lies on that pixel.
  void SetScreenPosition(Vec2 pixel);

  Canvas* FindCanvas();

 private:
  Vec2 pivot = Anchor::kCenter;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  float grow = 0;
  bool blocksPointer = false;
};

}  // namespace Tillory
