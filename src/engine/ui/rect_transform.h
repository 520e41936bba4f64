// Where a widget lies in its parent, in canvas units with Y up. Its object's local scale and roll apply about the
// pivot, and its local position is added as an offset, so the ordinary tweens and punches work on widgets.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

class Widget;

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

  constexpr bool operator==(const Insets&) const = default;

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
  // Paints it after all else on its canvas, so that it may hang over its neighbours.
  void SetPaintsOnTop(bool value) { paintsOnTop = value; }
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

  // The rest is for layouts, painting and picking.
  Canvas* FindCanvas();
  // Null at a canvas.
  RectTransform* Parent();
  const std::vector<Ref<Widget>>& Widgets() const { return widgets; }
  bool ClipsChildren() const { return clipsChildren; }
  bool PaintsOnTop() const { return paintsOnTop; }
  bool BlocksPointer() const { return blocksPointer; }

  // Its size or that of its content may have changed.
  void InvalidateLayout();
  void InvalidateTree();
  // Only its looks have changed.
  void Repaint();

  float PreferredWidth();
  float PreferredHeight(float width);
  // Whether, in a row, it takes the row's height.
  bool FillsRow(float width);
  float LimitWidth(float width) const { return maxSize.x > 0 ? std::min(width, maxSize.x) : width; }
  // The active children that a layout places.
  std::vector<RectTransform*> LaidOutChildren() const;
  // Its place, from its parent's bottom left.
  void SetFrame(Vec2 corner, Vec2 frameSize);

  // These three trust that the parent has been arranged, as it has on the way down a tree.
  // The active children, each in its place.
  const std::vector<RectTransform*>& ArrangedChildren();
  Rect ArrangedRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
  glm::mat3 ToParent(const Rect& parentRect) const;

 private:
  friend class Canvas;
  friend class Widget;
  struct Measured {
    std::optional<float> width;
    std::optional<float> height;
    float heightAtWidth = 0;
  };
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool operator==(const Pose&) const = default;
  };

  void OnAttached() override { InvalidateLayout(); }
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }
  void OnChildrenChanged() override { InvalidateLayout(); }
  void OnParentChanged() override { InvalidateLayout(); }
  void OnTransformChanged() override;

  template <class T>
  void Change(T& field, const T& value);
  std::vector<RectTransform*> ActiveChildren() const;
  std::optional<float> ContentWidth();
  std::optional<float> ContentHeight(float width);
  void FollowAnchors(Vec2 parentSize, bool fillWrapper);
  glm::mat3 ToCanvas();

  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Vec2 maxSize;
  float grow = 0;
  bool ignoresLayout = false;
  bool clipsChildren = false;
  bool paintsOnTop = false;
  bool blocksPointer = false;
  // Added to a plain object that stands between widgets, such as a template's root, to make it transparent.
  bool isWrapper = false;

  std::vector<Ref<Widget>> widgets;
  Canvas* canvas = nullptr;  // On this very object.
  Ref<RectTransform> parent;
  std::vector<RectTransform*> children;
  bool arranged = false;
  Measured measured;
  Pose paintedPose;
  Vec2 size;
  Vec2 home;  // The pivot, from the parent's bottom left, before the anchored position is added.
};

}  // namespace Tillory
