// What a widget is painted with: the list, and the fading and shading of the objects above it.
#pragma once

#include <optional>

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

}  // namespace Tillory
