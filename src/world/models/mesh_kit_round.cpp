// The kit's round shapes: each is a skin over a row of rings.
#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {
namespace {

// A profile that bends more sharply than this cosine (50 degrees) gets a crease.
constexpr float kSmoothestCrease = 0.64f;

// Points on a circle in the plane of a profile, from one latitude up to another.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  // Both ends are included, so there is one point more than steps. Latitude -90 is the lowest
  // point, 0 the widest and 90 the top.
  for (int i = 0; i <= steps; ++i) {
    const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
    profile.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
}

Quat FromTo(Vec3 from, Vec3 to) { return {from, to}; }

}  // namespace

// One row of a skin. Rings that are skinned together are joined in list order, and a radius of 0
// makes a pole.
struct MeshKit::Ring {
  Vec3 center;
  Quat frame;  // Its up is the ring's axis.
  float radius = 0;
  Vec2 normal{1, 0};  // Outwards and along the axis.
  float v = 0;
};

int MeshKit::Sides(int wanted) const {
  wanted = std::max(wanted, 3);
  // The distant view halves the sides, rounding up, but keeps at least 4 unless fewer were wanted:
  // 12 becomes 6, 6 becomes 4 and 3 stays 3.
  return Fine() ? wanted : std::min(wanted, std::max(4, (wanted + 1) / 2));
}

void MeshKit::Skin(const std::vector<Ring>& rings, int sides) {
  MeshPart& part = Part();
  // Only a picture needs a seam.
  const uint32_t around = picture ? sides + 1 : sides;
  for (size_t row = 0; row < rings.size(); ++row) {
    const Ring& ring = rings[row];
    const auto first = static_cast<uint32_t>(part.vertices.size());
    for (uint32_t i = 0; i < around; ++i) {
      const float u = static_cast<float>(i) / sides;
      // Starts at +Z, so a picture's seam is at the back and its middle, u = 0.5, comes out at -Z.
      // With a picture, the extra last vertex repeats the first place with u = 1; without it, the
      // last side would run backwards through the whole picture.
      const Vec3 out = ring.frame * Vec3(-std::sin(u * 2 * kPi), 0, std::cos(u * 2 * kPi));
      const Vec3 normal = out * ring.normal.x + ring.frame * kUp * ring.normal.y;
      part.vertices.push_back(Vertex(ring.center + out * ring.radius, normal, Vec2(u, ring.v)));
    }
    // The first ring only lays down vertices. Cap relies on this to get a lone ring without
    // triangles.
    if (row == 0) continue;
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
      // The remainder closes the circle when there is no seam; with one, i + 1 never reaches it.
      // Subtracting `around` gives the same column in the row before, as rows are stored back to
      // back.
      const uint32_t a = first + i, b = first + (i + 1) % around;
      Triangle(part, a - around, a, b);
      Triangle(part, a - around, b, b - around);
    }
  }
}

void MeshKit::Revolve(Vec3 base, const std::vector<Vec2>& profile, int sides, float creaseCosine) {
  if (profile.size() < 2) return;
  const auto [low, high] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
  const auto outward = [&](size_t from) {
    const Vec2 step = profile[from + 1] - profile[from];
    // Turns the step a quarter clockwise, which points outwards only if the profile climbs: a step
    // of (0, 1) gives (1, 0).
    return Normalized(Vec2(step.y, -step.x));
  };
  std::vector<Ring> rings;
  for (size_t i = 0; i < profile.size(); ++i) {
    const auto add = [&](Vec2 normal) {
      rings.push_back({base + kUp * profile[i].y, {}, profile[i].x, normal, InverseLerp(high.y, low.y, profile[i].y)});
    };
    // The first and last points have one neighbouring step, which serves as both before and after,
    // so an end never gets a crease.
    const Vec2 before = outward(i > 0 ? i - 1 : 0);
    const Vec2 after = outward(std::min(i, profile.size() - 2));
    // Only the fully smooth shapes, which pass -1, get a straight normal at the pole. A lathe's
    // pointed tip keeps the slant of its side.
    const bool roundPole = profile[i].x < 1e-5f && creaseCosine < 0;
    if (roundPole) {
      add({0, after.y > 0 ? 1 : -1});
    } else if (glm::dot(before, after) >= creaseCosine) {
      add(Normalized(before + after));
    } else {
      // Two rings in the same place, each with the normal of its own side, make the edge look
      // sharp. The skin between them has no area and is dropped.
      add(before);
      add(after);
    }
  }
  Skin(rings, Sides(sides));
}

MeshKit& MeshKit::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
  Revolve(base, profile, sides, kSmoothestCrease);
  return *this;
}

MeshKit& MeshKit::Cylinder(Vec3 base, float radius, float height, int sides, float bevel) {
  if (bevel <= 0 || !Fine()) return Cone(base, radius, radius, height, sides);
  // The limits leave some flat on each end and keep the two bevels apart: a height of 0.04 cuts a
  // bevel of 0.03 to 0.0196. Each bend is then 45 degrees, whose cosine of 0.71 is above the
  // crease limit, so the rim shades as round.
  bevel = std::min({bevel, radius * 0.9f, height * 0.49f});
  const float rim = radius - bevel;
  return Lathe(base, {{0, 0}, {rim, 0}, {radius, bevel}, {radius, height - bevel}, {rim, height}, {0, height}}, sides);
}

MeshKit& MeshKit::Cone(Vec3 base, float bottomRadius, float topRadius, float height, int sides) {
  Lathe(base, {{bottomRadius, 0}, {topRadius, height}}, sides);
  // A profile of two points leaves the ends open. The caps have their own vertices, which keeps
  // the rim sharp, and an end of radius 0 gets none.
  Cap({base, {}, bottomRadius, {0, -1}, 1}, Sides(sides));
  Cap({base + kUp * height, {}, topRadius, {0, 1}, 0}, Sides(sides));
  return *this;
}

void MeshKit::Cap(const Ring& ring, int sides) {
  if (ring.radius <= 0) return;
  MeshPart& part = Part();
  const auto first = static_cast<uint32_t>(part.vertices.size());
  // Skin finds the same part again, as the pen has not changed, so `first` is the ring's first
  // vertex. The fan leaves out the seam's extra vertex.
  Skin({ring}, sides);
  for (uint32_t i = 2; i < static_cast<uint32_t>(sides); ++i) Triangle(part, first, first + i - 1, first + i);
}

MeshKit& MeshKit::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  std::vector<Vec2> profile;
  // A unit ball is stretched by the pen's scale, which also corrects the normals. Ten sides give 6
  // bands up close and 3 in the distance; Revolve gets the raw count because it reduces it itself.
  AddArc(profile, {}, 1, -90, 90, std::max(3, (Sides(sides) + 2) / 2));
  At(center, {}, radii).Revolve({}, profile, sides, -1);
  return *this;
}

MeshKit& MeshKit::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const float length = glm::distance(from, to);
  // Without a length there is no direction to divide out, so the larger ball stands for both.
  if (length <= 0) return Sphere(from, std::max(fromRadius, toRadius), sides);
  const int steps = Fine() ? std::max(2, sides / 4) : 1;
  std::vector<Vec2> profile;
  AddArc(profile, {}, fromRadius, -90, 0, steps);
  // The second arc starts at its widest point, so the step from the end of the first arc to it
  // forms the straight skin between the balls.
  AddArc(profile, {0, length}, toRadius, 0, 90, steps);
  MeshKit pen = *this;
  pen.Move(Compose(from, FromTo(kUp, (to - from) / length), Vec3(1)));
  pen.Revolve({}, profile, sides, -1);
  return *this;
}

MeshKit& MeshKit::Torus(Vec3 center, float radius, float thickness, int sides) {
  const int steps = Sides(6);
  std::vector<Ring> rings;
  // The last ring repeats the first one, which closes the bar on itself.
  for (int i = 0; i <= steps; ++i) {
    const Vec2 out(std::cos(2 * kPi * i / steps), std::sin(2 * kPi * i / steps));
    rings.push_back({center + kUp * (out.y * thickness), {}, radius + out.x * thickness, out});
  }
  Skin(rings, Sides(sides));
  return *this;
}

MeshKit& MeshKit::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Ring> rings;
  Quat frame;
  for (size_t i = 0; i < path.size(); ++i) {
    // At the first point `before` is zero and at the last `after` is, so the sum follows the one
    // real direction; elsewhere it halves the bend.
    const Vec3 before = Normalized(path[i] - path[i > 0 ? i - 1 : 0]);
    const Vec3 after = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    const Vec3 along = Normalized(before + after);
    // No direction is left when all neighbours coincide or the path doubles straight back, so such
    // a point gets no ring.
    if (along == Vec3()) continue;
    // Carrying the frame along keeps the tube from twisting.
    frame = glm::normalize(FromTo(frame * kUp, along) * frame);
    rings.push_back({path[i], frame, radius});
  }
  if (rings.size() < 2) return *this;
  Skin(rings, Sides(sides));
  // The start cap faces against the path and the end cap along it.
  Cap({rings.front().center, rings.front().frame, radius, {0, -1}}, Sides(sides));
  Cap({rings.back().center, rings.back().frame, radius, {0, 1}}, Sides(sides));
  return *this;
}

}  // namespace Tillory::Quornfield
