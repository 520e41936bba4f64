// Draws smooth-edged shapes onto a bitmap, in pixels from its top left.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"

namespace Tillory {

// What a shape is filled with: a colour, or a blend of two.
struct Brush {
  Brush(Color solid) : from(solid), to(solid) {}
  static Brush Linear(Vec2 start, Color first, Vec2 end, Color last);
  static Brush Radial(Vec2 center, Color inner, float radius, Color outer);
  Color At(Vec2 point) const;

 private:
  Color from;
  Color to;
  Vec2 origin;
  Vec2 reach;
  bool radial = false;
};

class Painter {
 public:
  // With a `zoom` other than 1, the same painting comes out that much larger.
  explicit Painter(Bitmap& bitmap, float zoom = 1) : target(bitmap), pixelsPerUnit(zoom) {}

  Vec2 Size() const { return target.Size() / pixelsPerUnit; }
  // How many pixels an edge takes to fade. Raise it for glows and shadows.
  float softness = 1;

  void Fill(const Brush& brush);
  void Box(Rect rect, const Brush& brush, float cornerRadius = 0);
  // The line lies inside `rect`.
  void Frame(Rect rect, float thickness, const Brush& brush, float cornerRadius = 0);
  void Circle(Vec2 center, float radius, const Brush& brush);
  void Ellipse(Vec2 center, Vec2 radii, const Brush& brush, float clockwiseDegrees = 0);
  void Ring(Vec2 center, float radius, float thickness, const Brush& brush);
  // Angles run clockwise from the right.
  void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float thickness, const Brush& brush);
  // With round ends.
  void Line(Vec2 from, Vec2 to, float thickness, const Brush& brush) { Path({from, to}, thickness, brush); }
  void Path(const std::vector<Vec2>& points, float thickness, const Brush& brush);
  void Polygon(const std::vector<Vec2>& corners, const Brush& brush);
  void Star(Vec2 center, float outerRadius, float innerRadius, int points, const Brush& brush);
  // Stretched over `rect` and multiplied by `tint`.
  void Blit(const Bitmap& source, Rect rect, Color tint = kWhite);
  // Any shape within `bounds`, given by the distance to its edge, negative inside.
  void Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush);

 private:
  template <class Shade>
  void Cover(Rect bounds, Shade shade);

  Bitmap& target;
  float pixelsPerUnit;
};

}  // namespace Tillory
