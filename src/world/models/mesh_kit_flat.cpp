// The kit's shapes that are made of flat faces.
#include <array>
#include <numeric>

#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {
namespace {

// Twice the signed area of the triangle, positive when it runs counterclockwise with y up: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  // A fan from the first point also works for concave outlines, as the parts that it covers
  // wrongly cancel out by sign. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gets reversed.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts a clockwise outline into triangles by snipping off one empty corner after another.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;
  // Misses count the corners refused since the last cut. Once they reach the number of points
  // left, a whole round has found nothing to snip, so an outline that crosses itself ends with
  // fewer triangles instead of looping forever.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
    const std::array ear{left[at % left.size()], left[(at + 1) % left.size()], left[(at + 2) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto intrudes = [&](uint32_t other) {
      const Vec2 p = outline[other];
      // Points are compared by place, not by index, so a repeated point does not block the corner
      // it shares. A point on the triangle's edge does count as inside.
      return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 && Turn(c, a, p) <= 0;
    };
    ++misses;
    // In a clockwise outline a positive turn is a hollow corner, and its triangle would lie
    // outside the shape.
    if (Turn(a, b, c) > 0 || std::ranges::any_of(left, intrudes)) continue;
    triangles.push_back(ear);
    std::erase(left, ear[1]);
    misses = 0;
  }
  return triangles;
}

// A box's corners are numbered by their sides: bit 0 is +X, bit 1 is +Y and bit 2 is +Z.
Vec3 CornerSigns(int corner) { return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; }

}  // namespace

MeshKit& MeshKit::Box(Vec3 center, Vec3 size, float bevel) {
  // Block yields negative sizes when its corners are given the wrong way round, and those would
  // spoil the minimum that limits the bevel in Taper.
  size = glm::abs(size);
  return Taper(center - kUp * (size.y / 2), {size.x, size.z}, {size.x, size.z}, size.y, bevel);
}

MeshKit& MeshKit::Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, float bevel) {
  // The bevel is held just under half of the thinnest side so that opposite insets never cross: a
  // side of 0.1 with a bevel of 0.2 gets 0.049. A top that narrows to nothing therefore has no
  // bevel at all.
  const float thinnest = std::min({bottomSize.x, bottomSize.y, topSize.x, topSize.y, height});
  const auto place = [&](Vec3 corner, Vec3 inset) {
    const Vec2 size = corner.y > 0 ? topSize : bottomSize;
    // On a cube of side 1 with a bevel of 0.1, the corner (1, 1, 1) of the +X face, whose inset is
    // {0, 0.1, 0.1}, lands at (0.5, 0.4, 0.4) from the middle.
    return base + kUp * (height / 2) + corner * (Vec3(size.x, height, size.y) / 2.0f - inset);
  };
  Hull(place, Fine() ? std::min(bevel, thinnest * 0.49f) : 0);
  return *this;
}

// Each corner has three vertices, one on each of its faces. A bevel pulls them apart and spans the gaps with the
// same vertices, so it shades like a rounded edge.
void MeshKit::Hull(const std::function<Vec3(Vec3, Vec3)>& place, float bevel) {
  MeshPart& part = Part();
  const auto first = static_cast<uint32_t>(part.vertices.size());
  const auto index = [first](int corner, int axis) { return first + corner * 3 + axis; };
  const auto quad = [&part](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(part, a, b, c);
    Triangle(part, a, c, d);
  };
  const auto sharp = [&](int corner) { return place(CornerSigns(corner), {}); };
  for (int corner = 0; corner < 8; ++corner) {
    for (int axis = 0; axis < 3; ++axis) {
      const int u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
      // The cross product of the face's two diagonals still gives a direction when one edge has
      // shrunk to a point, as at the top of a wedge. Its sign varies from corner to corner, so the
      // next line turns it outwards.
      Vec3 normal = glm::cross(sharp(corner ^ u ^ v) - sharp(corner), sharp(corner ^ v) - sharp(corner ^ u));
      if (normal[axis] * CornerSigns(corner)[axis] < 0) normal = -normal;
      Vec3 inset(bevel);
      inset[axis] = 0;
      // The tiny addend keeps a face with no area from dividing by zero.
      part.vertices.push_back(Vertex(place(CornerSigns(corner), inset), normal / (glm::length(normal) + 1e-20f)));
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3, last = (axis + 2) % 3;
    const int along = 1 << axis, u = 1 << next, v = 1 << last;
    for (int side : {0, along})
      quad(index(side, axis), index(side | u, axis), index(side | u | v, axis), index(side | v, axis));
    // Without a bevel the three vertices of a corner share one place, so the strips and corner
    // pieces would have no area.
    if (bevel <= 0) continue;
    // These are the four edges parallel to the axis; each strip joins the two faces that meet
    // there. Three axes give 24 triangles, which with 12 for the faces and 8 for the corners make
    // 44.
    for (int edge : {0, u, v, u | v}) {
      quad(index(edge, next), index(edge | along, next), index(edge | along, last), index(edge, last));
    }
  }
  if (bevel <= 0) return;
  for (int corner = 0; corner < 8; ++corner) Triangle(part, index(corner, 0), index(corner, 1), index(corner, 2));
}

MeshKit& MeshKit::Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ) {
  // The walls below rely on this order: their normals come from the order of their corners and
  // would point inwards on a counterclockwise outline.
  const std::vector<Vec2> points = Clockwise(outline);
  const auto [front, back] = std::minmax(fromZ, toZ);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    Face({{a, front}, {a, back}, {b, back}, {b, front}});
  }
  MeshPart& part = Part();
  const auto triangles = Triangulate(points);
  // Both ends use the same triangles; Triangle flips the winding for whichever end needs it.
  for (const auto& [z, normal] : {std::pair{front, -kForward}, std::pair{back, kForward}}) {
    const auto first = static_cast<uint32_t>(part.vertices.size());
    for (Vec2 point : points) part.vertices.push_back(Vertex({point, z}, normal));
    for (const auto& [a, b, c] : triangles) Triangle(part, first + a, first + b, first + c);
  }
  return *this;
}

MeshKit& MeshKit::Face(const std::vector<Vec3>& corners) { return Face(corners, {}); }

MeshKit& MeshKit::Face(const std::vector<Vec3>& corners, const std::vector<Color>& colors) {
  Vec3 normal;
  for (size_t i = 2; i < corners.size(); ++i)
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  // Leaving before Part is called means that a face without area adds neither vertices nor an
  // empty part.
  if (glm::length(normal) <= 0) return *this;
  MeshPart& part = Part();
  const auto first = static_cast<uint32_t>(part.vertices.size());
  for (uint32_t i = 0; i < corners.size(); ++i) {
    part.vertices.push_back(Vertex(corners[i], glm::normalize(normal)));
    // Corners beyond the end of the list keep the pen's plain colour, which is how the overload
    // without colours works.
    if (i < colors.size()) part.vertices.back().color = Pixel::From(color * colors[i]);
    if (i >= 2) Triangle(part, first, first + i - 1, first + i);
  }
  return *this;
}

MeshKit& MeshKit::Panel(Vec3 center, Vec2 size) {
  MeshPart& part = Part();
  const auto first = static_cast<uint32_t>(part.vertices.size());
  // Starts at the bottom left and goes clockwise for the viewer. The picture's v runs downwards,
  // so v = 1 is the lower edge.
  for (Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
    part.vertices.push_back(Vertex(center + Vec3(Vec2(uv.x - 0.5f, 0.5f - uv.y) * size, 0), -kForward, uv));
  }
  Triangle(part, first, first + 1, first + 2);
  Triangle(part, first, first + 2, first + 3);
  return *this;
}

MeshKit& MeshKit::Picture(Vec3 center, Vec2 size, Sprite shown, Color tint) {
  // A temporary pen carries the picture and tint, so this pen keeps its own; only its finish,
  // slot, joint and place are passed on.
  Wrapped(std::move(shown)).Paint(tint, finish).Panel(center, size);
  return *this;
}

}  // namespace Tillory::Quornfield
