#include "engine/render/draw_list.h"

#include <array>
#include <map>

#include "engine/base/app_static.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Tillory {
namespace {

using Corners = std::vector<DrawList::Vertex>;

constexpr int kCornerSteps = 8;
// Larger corners stretch a stamp of this many pixels.
constexpr float kLargestStampCorner = 96;

DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
          Pixel::From(a.color.ToColor().Mixed(b.color.ToColor(), t))};
}

// The part of a convex polygon that lies on the side of `point` to which `inward` points.
Corners Cut(const Corners& corners, Vec2 point, Vec2 inward) {
  Corners kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    const float depthA = glm::dot(a.position - point, inward);
    const float depthB = glm::dot(b.position - point, inward);
    if (depthA >= 0) kept.push_back(a);
    if ((depthA >= 0) != (depthB >= 0)) kept.push_back(Between(a, b, depthA / (depthA - depthB)));
  }
  return kept;
}

// `uv` lies over `rect`, its top at the top.
DrawList::Vertex VertexOf(const Quad& quad, Vec2 position, Rect rect, Rect uv) {
  const Vec2 share = (position - rect.min) / rect.Size();
  const float down = InverseLerp(quad.rect.max.y, quad.rect.min.y, position.y);
  return {position, uv.min + uv.Size() * Vec2(share.x, 1 - share.y),
          Pixel::From(quad.color.Mixed(quad.bottomColor.value_or(quad.color), down))};
}

// The four corners of a rounded shape side by side. Its middle row and column stretch to make the edges. A stamp
// lasts while some list draws it, so that those of a screen that has gone, such as the splash, leave the atlas.
Sprite Stamp(int radius, int border, int blur) {
  static AppStatic<std::map<std::array<int, 3>, std::weak_ptr<Texture>>> stamps;
  std::weak_ptr<Texture>& kept = (*stamps)[{radius, border, blur}];
  if (Sprite stamp = kept.lock()) return stamp;
  const int size = 2 * (radius + blur + 2);
  Sprite stamp = Texture::Painted(size, size, [=](Painter& painter) {
    const Rect shape{Vec2(blur + 1.0f), painter.Size() - (blur + 1.0f)};
    painter.softness = std::max(1.0f, 2.0f * blur);
    if (border > 0) return painter.Frame(shape, border, kWhite, radius);
    painter.Box(shape, kWhite, radius);
  });
  kept = stamp;
  return stamp;
}

}  // namespace

void DrawList::Add(const Quad& quad) {
  const bool visible = quad.color.a > 0 || quad.bottomColor.value_or(kClear).a > 0;
  if (!visible || !(quad.rect.Size().x > 0 && quad.rect.Size().y > 0) || quad.radialFill <= 0) return;
  if (quad.texture && quad.cornerRadius > 0) return AddRoundedPicture(quad);
  if (!quad.texture && (quad.cornerRadius > 0 || quad.border > 0 || quad.blur > 0)) return AddSliced(quad);
  AddPatch(quad, quad.rect, quad.uv, quad.texture);
}

void DrawList::AddPatch(const Quad& quad, Rect rect, Rect uv, const Sprite& texture) {
  const auto at = [&](float x, float y) { return VertexOf(quad, {x, y}, rect, uv); };
  const std::array corners{at(rect.min.x, rect.min.y), at(rect.min.x, rect.max.y), at(rect.max.x, rect.max.y),
                           at(rect.max.x, rect.min.y)};
  AddSwept(quad, corners, texture);
}

void DrawList::AddSliced(const Quad& quad) {
  const float widest = std::min(quad.rect.Size().x, quad.rect.Size().y) / 2;
  const float radius = std::min(std::max({quad.cornerRadius, quad.border, quad.blur}), widest);
  // A stamp has about one pixel for each of the screen's; never so few that a list in metres looks ragged.
  const float scale = std::max(glm::length(Vec2(transform[0])), 1e-6f);
  const float wanted = radius * scale < 1 ? 16 : radius * scale;
  const float texels = std::clamp(std::round(wanted), 1.0f, quad.blur > 0 ? 24 : kLargestStampCorner);
  const float texel = radius / texels;
  const int border = quad.border > 0 ? std::max(1, RoundToInt(quad.border / texel)) : 0;
  const int blur = RoundToInt(std::min(quad.blur / texel, kLargestStampCorner));
  const Sprite stamp = Stamp(static_cast<int>(texels), border, blur);

  const Vec2 outset((blur + 1) * texel);
  const std::array<Vec2, 4> lines{quad.rect.min - outset, quad.rect.min + radius, quad.rect.max - radius,
                                  quad.rect.max + outset};
  const float middle = 1 / stamp->Size().x;
  const std::array<float, 4> cuts{0, 0.5f - middle, 0.5f + middle, 1};
  // The middle row and column repeat the stamp's centre line. Spanning texels there would make a strip a fraction of a
  // pixel wide pick a blurred mip level, which shows as a faint cross through a circle.
  const auto from = [&](int slice) { return slice == 1 ? 0.5f : cuts[slice]; };
  const auto to = [&](int slice) { return slice == 1 ? 0.5f : cuts[slice + 1]; };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect patch{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      const bool hollow = border > 0 && row == 1 && column == 1;
      if (hollow || patch.Size().x <= 0 || patch.Size().y <= 0) continue;
      const int flipped = 2 - row;
      AddPatch(quad, patch, {{from(column), from(flipped)}, {to(column), to(flipped)}}, stamp);
    }
  }
}

void DrawList::AddRoundedPicture(const Quad& quad) {
  const Vec2 half = quad.rect.Size() / 2.0f;
  const float radius = std::min({quad.cornerRadius, half.x, half.y});
  Corners corners;
  float start = 0;
  for (Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = Radians(start + 90.0f * step / kCornerSteps);
      const Vec2 point = quad.rect.Center() + side * (half - radius) + Vec2(std::sin(angle), std::cos(angle)) * radius;
      corners.push_back(VertexOf(quad, point, quad.rect, quad.uv));
    }
    start += 90;
  }
  AddSwept(quad, corners, quad.texture);
}

void DrawList::AddSwept(const Quad& quad, std::span<const Vertex> corners, const Sprite& texture) {
  if (quad.radialFill >= 1) return AddPolygon(corners, texture);
  const Corners whole(corners.begin(), corners.end());
  const Vec2 center = quad.rect.Center();
  const float angle = quad.radialFill * 2 * kPi;
  const Vec2 behindHand(-std::cos(angle), std::sin(angle));
  const bool pastHalf = quad.radialFill > 0.5f;
  if (pastHalf) AddPolygon(Cut(whole, center, {1, 0}), texture);
  AddPolygon(Cut(Cut(whole, center, {pastHalf ? -1 : 1, 0}), center, behindHand), texture);
}

void DrawList::AddPolygon(std::span<const Vertex> convexCorners, const Sprite& texture) {
  Corners corners(convexCorners.begin(), convexCorners.end());
  bool clipped = false;
  for (Vertex& corner : corners) {
    corner.position = Vec2(transform * Vec3(corner.position, 1));
    clipped = clipped || (clip && !clip->Contains(corner.position));
  }
  if (clipped) {
    corners = Cut(Cut(corners, clip->min, {1, 0}), clip->min, {0, 1});
    corners = Cut(Cut(corners, clip->max, {-1, 0}), clip->max, {0, -1});
  }
  for (size_t i = 2; i < corners.size(); ++i) {
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
    vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    runs.back().count += 3;
  }
}

void DrawList::Clear() {
  vertices.clear();
  runs.clear();
  transform = glm::mat3(1);
  clip.reset();
}

}  // namespace Tillory
