// What a widget is painted with: the list, and the fading and shading of the objects above it.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/draw_list.h"

namespace Tillory {

class RectTransform;

// Applies a plane transform to a point, or to a rectangle, of which it gives the bounds.
inline Vec2 Transformed(const glm::mat3& matrix, Vec2 point) { return Vec2(matrix * Vec3(point, 1)); }
Rect Transformed(const glm::mat3& matrix, const Rect& rect);
inline glm::mat3 MoveAndScale(Vec2 move, float scale) { return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(move, 1)}; }
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
Color Desaturated(Color color);

struct PaintState {
  DrawList& list;
  // From the widget's units to the list's.
  glm::mat3 transform;
  // Of the canvas: pixels to a unit on the screen, metres in the world.
  float canvasScale = 1;
  bool onScreen = true;
  std::optional<Rect> clip;
  float alpha = 1;
  // Above 0 darkens.
  float shade = 0;
  bool greyed = false;

  // True when a unit is as large as the canvas has it and upright, so that edges can be put on whole pixels.
  bool PixelExact() const;
  Vec2 Snapped(Vec2 point) const;
  // Adds the quad in this state's colours.
  void Add(Quad quad) const;
};

// Paints an arranged rectangle and all below it. `state.transform` is already that of the rectangle.
void PaintTree(RectTransform& root, const PaintState& state);

// Paints rectangles as they would look when shown, a rectangle at a time and into a list that is thrown away: that
// shapes and lays out their texts and draws their glyphs before they are first shown. Fading is left out.
class PaintAhead {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PaintAhead(float canvasScale) : scale(canvasScale) {}
  // Shapes the texts of all that would show below it, one at a time: laying out shapes all of them at once.
  void Measure(RectTransform& root);
  // Answers whether all that was to be measured is, measuring until `until`.
  bool Measured(Clock::time_point until);
  // An arranged rectangle, or a hidden child of one, with that parent's rectangle and transform.
  void Add(RectTransform& root, const glm::mat3& transform);
  void Add(RectTransform& root, const Rect& parentRect, const glm::mat3& parentTransform);
  // Paints until `until`, and answers whether all that was added is painted.
  bool Continue(DrawList& list, Clock::time_point until);

 private:
  struct Pending {
    Ref<RectTransform> node;
    glm::mat3 transform;
    std::optional<Rect> clip;
    // Of a hidden root: where it lies in its parent, once it is laid out.
    std::optional<Rect> parentRect;
  };
  void Paint(DrawList& list, const Pending& next);

  float scale;
  std::vector<Ref<RectTransform>> measuring;
  std::vector<Pending> pending;
};

}  // namespace Tillory
