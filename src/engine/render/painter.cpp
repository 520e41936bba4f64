/*
 * Draws each shape from a signed distance to its edge, negative inside, which becomes a coverage
 * for each pixel. The public shapes either build a distance function with a bounding rectangle and
 * hand both to Shape, or reduce to a simpler shape that does. Shape passes a colour function to
 * Cover, the one loop that writes to the bitmap; Fill and Blit give Cover their colours directly.
 * Each call blends over what is already there, so the order of painting matters.
 */
#include "engine/render/painter.h"

#include <limits>

namespace Tillory {
namespace {

Rect Around(Vec2 center, float reach) { return {center - reach, center + reach}; }

// Needs at least one point: Path and Polygon return early rather than pass an empty list.
Rect Around(const std::vector<Vec2>& points, float margin) {
  Rect bounds{points.front(), points.front()};
  for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return {bounds.min - margin, bounds.max + margin};
}

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float SegmentDistance(Vec2 p, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The lower limit keeps a segment of zero length from dividing by zero; t is then 0 and the
  // distance is to its one point.
  const float t = Clamp01(glm::dot(p - from, along) / std::max(glm::dot(along, along), 1e-6f));
  return glm::distance(p, from + along * t);
}

float BoxDistance(Vec2 p, Rect rect, float radius) {
  const Vec2 half = rect.Size() / 2.0f;
  // A radius beyond half the shorter side would turn the corners inside out. At exactly half of a
  // square, the box is a circle, which is how Circle draws.
  radius = std::min({radius, half.x, half.y});
  const Vec2 beyond = glm::abs(p - rect.Center()) - half + radius;
  // The first term counts outside the rounded core, the second inside it. In a 10 by 10 box
  // without rounding, a point 3 right of the centre has beyond (-2, -5) and so a distance of -2.
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  Vec2 a = corners.back();
  for (Vec2 b : corners) {
    nearest = std::min(nearest, SegmentDistance(p, a, b));
    // Counts the edges crossed to the right of p; an odd number means inside. Comparing with > on
    // both ends counts a shared corner once and skips level edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    a = b;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

Brush Brush::Linear(Vec2 start, Color first, Vec2 end, Color last) {
  Brush brush(first);
  brush.to = last;
  brush.origin = start;
  // Dividing by the squared length makes the dot product in At run from 0 at start to 1 at end:
  // from (0, 0) to (10, 0), reach is (0.1, 0) and x = 5 gives 0.5.
  brush.reach = (end - start) / std::max(glm::dot(end - start, end - start), 1e-6f);
  return brush;
}

Brush Brush::Radial(Vec2 center, Color inner, float radius, Color outer) {
  // Laying the blend along x leaves 1 / radius in reach.x, by which At multiplies the distance.
  Brush brush = Linear(center, inner, center + Vec2(radius, 0), outer);
  brush.radial = true;
  return brush;
}

Color Brush::At(Vec2 point) const {
  return from.Mixed(to, Clamp01(radial ? glm::distance(point, origin) * reach.x : glm::dot(point - origin, reach)));
}

template <class Shade>
void Painter::Cover(Rect bounds, Shade shade) {
  // Widened by the softness, since the fade reaches past the edge, and clamped so that a shape
  // partly or wholly off the bitmap writes only within it.
  const glm::ivec2 first(glm::clamp(glm::floor(bounds.min * pixelsPerUnit - softness), Vec2(0), target.Size()));
  const glm::ivec2 end(glm::clamp(glm::ceil(bounds.max * pixelsPerUnit + softness), Vec2(0), target.Size()));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Color color = shade((Vec2(x, y) + 0.5f) / pixelsPerUnit);
      Pixel& pixel = target.At(x, y);
      if (color.a > 0) pixel = Pixel::From(color.a >= 1 ? color : color.Over(pixel.ToColor()));
    }
  }
}

void Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush) {
  Cover(bounds, [&](Vec2 p) {
    // The edge itself is half covered. At a softness of 4, the fade runs from 2 pixels inside to 2
    // pixels outside.
    const float coverage = Clamp01(0.5f - distance(p) * pixelsPerUnit / softness);
    if (coverage <= 0) return kClear;
    const Color color = brush.At(p);
    return color.WithAlpha(color.a * (softness > 1 ? SmoothStep(coverage) : coverage));
  });
}

void Painter::Fill(const Brush& brush) {
  Cover({{0, 0}, Size()}, [&](Vec2 p) { return brush.At(p); });
}

void Painter::Box(Rect rect, const Brush& brush, float cornerRadius) {
  Shape(rect, [&](Vec2 p) { return BoxDistance(p, rect, cornerRadius); }, brush);
}

void Painter::Frame(Rect rect, float thickness, const Brush& brush, float cornerRadius) {
  const float half = thickness / 2;
  // Folds the distance around the middle of the line. With a thickness of 4, box distances of 0
  // and -4 both become 0, and -2 becomes -2.
  Shape(rect, [&](Vec2 p) { return std::abs(BoxDistance(p, rect, cornerRadius) + half) - half; }, brush);
}

void Painter::Circle(Vec2 center, float radius, const Brush& brush) { Box(Around(center, radius), brush, radius); }

void Painter::Ellipse(Vec2 center, Vec2 radii, const Brush& brush, float clockwiseDegrees) {
  const Vec2 axis = Direction(clockwiseDegrees);
  const auto distance = [&](Vec2 p) {
    const Vec2 local(glm::dot(p - center, axis), glm::dot(p - center, Vec2(-axis.y, axis.x)));
    const float level = glm::length(local / radii);
    const float slope = glm::length(local / (radii * radii));
    // An estimate that is exact for a circle, where it comes to the distance from the centre minus
    // the radius. At the centre the slope is 0, so the smaller radius is used instead.
    return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
  };
  Shape(Around(center, std::max(radii.x, radii.y)), distance, brush);
}

void Painter::Ring(Vec2 center, float radius, float thickness, const Brush& brush) {
  // The radius runs through the middle of the line: 10 with a thickness of 4 covers 8 to 12.
  const float outer = radius + thickness / 2;
  Frame(Around(center, outer), thickness, brush, outer);
}

void Painter::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float thickness, const Brush& brush) {
  // Straight pieces, so a full turn bends by 15 degrees at each.
  constexpr int kSteps = 24;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    points.push_back(center + Direction(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps)) * radius);
  }
  Path(points, thickness, brush);
}

void Painter::Path(const std::vector<Vec2>& points, float thickness, const Brush& brush) {
  if (points.empty()) return;
  const auto distance = [&](Vec2 p) {
    // Starting from the first point lets a path of a single point draw a round dot.
    float nearest = glm::distance(p, points.front());
    for (size_t i = 1; i < points.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
    return nearest - thickness / 2;
  };
  Shape(Around(points, thickness / 2), distance, brush);
}

void Painter::Polygon(const std::vector<Vec2>& corners, const Brush& brush) {
  if (corners.size() < 3) return;
  Shape(Around(corners, 0), [&](Vec2 p) { return PolygonDistance(p, corners); }, brush);
}

void Painter::Star(Vec2 center, float outerRadius, float innerRadius, int points, const Brush& brush) {
  std::vector<Vec2> corners;
  corners.reserve(points * 2);
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees, which is straight up as y grows downwards, and alternates outer and
    // inner corners.
    corners.push_back(center + Direction(180.0f * i / points - 90) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  Polygon(corners, brush);
}

void Painter::Blit(const Bitmap& source, Rect rect, Color tint) {
  if (rect.Size().x < 1 || rect.Size().y < 1) return;
  const Vec2 shrink = source.Size() / (rect.Size() * pixelsPerUnit);
  // Halves first, so that sampling does not skip source pixels. A 256 pixel source drawn 50 wide
  // shrinks 5.12 times, then 2.56, then 1.28, and is sampled at 64.
  if (std::min(shrink.x, shrink.y) >= 2) return Blit(source.Halved(), rect, tint);
  Cover(rect, [&](Vec2 p) { return rect.Contains(p) ? source.Sample((p - rect.min) / rect.Size()) * tint : kClear; });
}

}  // namespace Tillory
