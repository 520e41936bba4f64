// Walls, floors and the fittings that several buildings have.
#include <set>

#include "world/street/scenery.h"

namespace Tillory::Quornfield {
namespace {

using FloorPlan::Area;

// How far the shade reaches in from an edge, and also where Cover() cuts the wall to let it end.
constexpr float kCornerShadeWidth = 0.55f;
constexpr float kCornerShade = 0.13f;
constexpr float kFloorShadeWidth = 0.28f;
constexpr Color kShade = Color::Hex(0x2A2038, 0.2f);
// Clear of the surface that it is painted on.
constexpr float kPaintLift = 0.008f;

// The stretches of a wall that are whole at this height.
std::vector<Vec2> WholeStretches(const WallSide& wall, float height) {
  // Begins with the whole wall and cuts the last stretch at each opening, which is why openings
  // must be sorted from left to right. On a wall 10 long with a door from 4 to 5, a height within
  // the door gives 0 to 4 and 5 to 10; a height above it gives 0 to 10.
  std::vector<Vec2> stretches{{0, wall.length}};
  for (const Opening& opening : wall.openings) {
    if (height < opening.bottom || height > opening.top) continue;
    stretches.back().y = opening.left;
    stretches.emplace_back(opening.right, wall.length);
  }
  return stretches;
}

WallSide Between(const MeshKit& kit, Vec3 left, Vec3 right) {
  // Turns the pen's +X from the left end to the right one. If the right end lies straight to the
  // south, the yaw is 90.
  const float yaw = Degrees(std::atan2(left.z - right.z, right.x - left.x));
  return {kit.At(left, {0, yaw, 0}), glm::distance(left, right)};
}

// The ends of a side, from left to right as it is seen from outside.
std::pair<Vec3, Vec3> Ends(Area area, Side side) {
  const auto corners = area.Corners();
  // South takes corners 0 and 3, east 3 and 2, north 2 and 1, west 1 and 0. This rests on the
  // order of the values in Side.
  const int first = (4 - static_cast<int>(side)) % 4;
  return {corners[first], corners[(first + 3) % 4]};
}

}  // namespace

WallSide OutsideOf(const MeshKit& kit, Area area, Side side) {
  const auto [left, right] = Ends(area, side);
  return Between(kit, left, right);
}

WallSide InsideOf(const MeshKit& kit, Area area, Side side) {
  // What is left from outside is right from inside. Swapping the ends also turns the pen's -Z into
  // the room.
  const auto [right, left] = Ends(area, side);
  return Between(kit, left, right);
}

void WallSide::Cover(float height, bool betweenCorners) {
  // Cuts the wall into a grid along the edges of the openings and the limits of the shade. Sets
  // keep the cuts sorted and merge equal ones, such as a door's bottom and the ground. The wall
  // must be at least kCornerShadeWidth high, or a cut falls outside it.
  std::set<float> xs{0, length};
  std::set<float> ys{0, kCornerShadeWidth, height - kCornerShadeWidth, height};
  if (betweenCorners) xs.insert({kCornerShadeWidth, length - kCornerShadeWidth});
  for (const Opening& opening : openings) {
    xs.insert({opening.left, opening.right});
    ys.insert({opening.bottom, opening.top});
  }
  const auto shade = [&](float x, float y) {
    // 1 at either end and 0 at kCornerShadeWidth from it. Where two shaded edges meet, the shares
    // add up to 0.26.
    const auto near = [](float at, float end) { return InverseLerp(kCornerShadeWidth, 0, std::min(at, end - at)); };
    return kWhite.Darker(kCornerShade * (near(y, height) + (betweenCorners ? near(x, length) : 0)));
  };
  for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
    for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
      const float left = *x, right = *std::next(x), bottom = *y, top = *std::next(y);
      const auto covers = [&](const Opening& o) {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
      };
      // The openings' edges are all cuts, so a cell lies either wholly inside an opening or wholly
      // outside.
      if (std::ranges::any_of(openings, covers)) continue;
      pen.Face({{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}},
               {shade(left, bottom), shade(left, top), shade(right, top), shade(right, bottom)});
    }
  }
}

void WallSide::Rail(float bottom, float top, float standOut) {
  // The strip's middle height decides which openings it meets.
  for (Vec2 stretch : WholeStretches(*this, (bottom + top) / 2)) {
    pen.Block({stretch.x, bottom, -standOut}, {stretch.y, top, 0});
  }
}

void WallSide::ShadeFloor() {
  // Measured just above the ground, so doorways break the shade while windows with a sill don't.
  for (Vec2 stretch : WholeStretches(*this, kPaintLift)) {
    pen.At(kUp * kPaintLift)
        .Paint(kShade, Finish::Halo)
        .Face({{stretch.x, 0, -kFloorShadeWidth},
               {stretch.x, 0, 0},
               {stretch.y, 0, 0},
               {stretch.y, 0, -kFloorShadeWidth}},
              {kWhite.WithAlpha(0), kWhite, kWhite, kWhite.WithAlpha(0)});
  }
}

// Mirrors the floor's shade upside down, so its small lift points down from the ceiling. The new
// WallSide has no openings, and the strip runs on unbroken.
void WallSide::ShadeCeiling(float height) { WallSide{pen.At(kUp * height, {}, {1, -1, 1}), length}.ShadeFloor(); }

void WallSide::Frame(const Opening& opening, float width) {
  constexpr float kFront = -0.04f, kBack = FloorPlan::kWallThickness + 0.04f, kBevel = 0.015f, kLap = 0.02f;
  // Bound by position, so the names must follow the order of the fields in Opening.
  const auto [left, right, bottom, top] = opening;
  pen.Block({left - width, bottom, kFront}, {left + kLap, top, kBack}, kBevel);
  pen.Block({right - kLap, bottom, kFront}, {right + width, top, kBack}, kBevel);
  // 0.01 deeper than the jambs at front and back, so that their faces don't coincide where they
  // overlap.
  pen.Block({left - width, top - kLap, kFront - 0.01f}, {right + width, top + width, kBack + 0.01f}, kBevel);
  // An opening that starts at the ground is a doorway and gets no sill to step over.
  if (bottom > 0)
    pen.Block({left - width * 1.4f, bottom - width, kFront * 2.5f},
              {right + width * 1.4f, bottom + kLap, kBack + 0.01f}, kBevel);
}

void Band(MeshKit& kit, Area area, float bottom, float top, float standOut) {
  for (Side side : kSides) {
    WallSide wall = OutsideOf(kit, area, side);
    // Each block runs on past its right end by the stand-out. As the sides go round the area, this
    // fills each outer corner once.
    wall.pen.Block({0, bottom, -standOut}, {wall.length + standOut, top, 0});
  }
}

void FlatRoof(MeshKit& kit, Area area, float height, float overhang) {
  constexpr float kRim = 0.2f;
  Band(kit.Slot(0).Paint(Palette::kSnow), area, height, height + kRim, overhang);
  Floor(kit, area, height + kRim);
}

void Floor(MeshKit& kit, Area area, float height) {
  const auto corners = area.Corners();
  // The order of the corners makes the face visible from above; Ceiling() reverses it to be seen
  // from below.
  kit.At(kUp * height).Face({corners.begin(), corners.end()});
}

void Ceiling(MeshKit& kit, Area area, float height) {
  const auto corners = area.Corners();
  kit.At(kUp * height).Face({corners.rbegin(), corners.rend()});
}

void FloorOutline(MeshKit& kit, Area area, float width, float height) {
  // `width` must be less than half the shorter side, or the inner edge turns inside out.
  const auto outer = area.Corners(), inner = area.Grown(-width).Corners();
  for (int i = 0; i < 4; ++i) kit.At(kUp * height).Face({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]});
}

void FloorArc(MeshKit& kit, Vec3 center, float radius, float width, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 28;
  const auto at = [&](int step, float reach) {
    // Degree 0 points to +Z. The number of steps is fixed, so a short arc comes out finer than a
    // full circle.
    return center + Euler(0, Lerp(fromDegrees, toDegrees, static_cast<float>(step) / kSteps), 0) * kForward * reach;
  };
  for (int i = 0; i < kSteps; ++i)
    kit.Face({at(i, radius - width), at(i, radius), at(i + 1, radius), at(i + 1, radius - width)});
}

void SoftDisc(MeshKit kit, Vec2 radii) {
  constexpr int kSteps = 16;
  // Two rings make the fade uneven: from full to 0.7 over the inner half, then to nothing at the
  // rim.
  constexpr float kCore = 0.5f;
  const Color half = kWhite.WithAlpha(0.7f), none = kWhite.WithAlpha(0);
  const auto rim = [&](int step) {
    return Vec3(Vec2(std::sin(2 * kPi * step / kSteps), std::cos(2 * kPi * step / kSteps)) * radii, 0);
  };
  for (int i = 0; i < kSteps; ++i) {
    kit.Face({{}, rim(i) * kCore, rim(i + 1) * kCore}, {kWhite, half, half});
    kit.Face({rim(i) * kCore, rim(i), rim(i + 1), rim(i + 1) * kCore}, {half, none, none, half});
  }
}

void CeilingLamps(MeshKit& kit, Area area, float spacing, Color color) {
  // Rounds to the nearest number but keeps at least one. A room of 12 by 5 with a spacing of 4
  // gets 3 columns and 1 row, with lamps at 2, 6 and 10 along X.
  const int columns = std::max(1, RoundToInt(area.Width() / spacing)),
            rows = std::max(1, RoundToInt(area.Depth() / spacing));
  for (int i = 0; i < columns * rows; ++i) {
    const Vec3 share((i % columns + 0.5f) / columns, 0, (i / columns + 0.5f) / rows);
    MeshKit lamp = kit.At(area.Min(FloorPlan::kCeiling) + share * Vec3(area.Width(), 0, area.Depth()));
    lamp.Paint(Palette::kSnow).Box({0, -0.03f, 0}, {1.3f, 0.06f, 0.42f});
    lamp.Paint(color.Lighter(0.6f), Finish::Glow).Box({0, -0.06f, 0}, {1.2f, 0.05f, 0.32f});
    // Tilted to face down, just below the ceiling, as a glow around the lamp.
    SoftDisc(lamp.At({0, -kPaintLift, 0}, {-90, 0, 0}).Paint(color.WithAlpha(0.75f), Finish::Halo), {1.2f, 0.7f});
  }
}

void RollerShutter(MeshKit& kit, Vec2 size, Color color) {
  constexpr int kSlats = 12;
  const float slat = size.y / kSlats;
  // The dark sheet behind shows through the gaps, as each slat fills only 94% of its share.
  kit.Paint(color.Darker(0.35f)).Box(kUp * (size.y / 2), {size, 0.03f});
  for (int i = 0; i < kSlats; ++i) {
    kit.Paint(i == 0 ? Palette::kSlate : color).Box(kUp * ((i + 0.5f) * slat), {size.x, slat * 0.94f, 0.08f}, 0.025f);
  }
}

void Cloth(MeshKit& kit, const std::vector<Vec3>& corners) {
  kit.Face(corners).Face({corners.rbegin(), corners.rend()});
}

void Awning(MeshKit kit, float left, float right, float top, Color stripe) {
  constexpr float kReach = 1.05f, kDrop = 0.45f, kStripeWidth = 0.3f, kValance = 0.1f;
  // Always odd, so both outer stripes have the awning's own colour. A span of 5.6 gives 19
  // stripes, each about 0.295 wide.
  const int count = RoundToInt((right - left) / kStripeWidth / 2) * 2 + 1;
  const float width = (right - left) / count, low = top - kDrop;
  for (int i = 0; i < count; ++i) {
    const float a = left + i * width, b = a + width;
    kit.Paint(i % 2 == 0 ? stripe : Palette::kSnow);
    Cloth(kit, {{a, low, -kReach}, {a, top, 0}, {b, top, 0}, {b, low, -kReach}});
    std::vector<Vec3> scallop{{a, low, -kReach}, {b, low, -kReach}};
    for (int step = 0; step <= 5; ++step) {
      const float angle = kPi * step / 5;
      // Goes back from the right end to the left, so that the outline closes without crossing
      // itself. It hangs 0.1 at the sides and nearly 0.2 in the middle.
      scallop.emplace_back(a + width * (1 + std::cos(angle)) / 2, low - kValance * (1 + std::sin(angle)), -kReach);
    }
    Cloth(kit, scallop);
  }
  for (float x : {left, right}) Cloth(kit, {{x, top, 0}, {x, low, -kReach}, {x, low, 0}});
  // The awning's shadow on the wall, which fades out 0.5 below its front edge.
  kit.Paint(kShade.WithAlpha(0.3f), Finish::Halo)
      .Face({{left, low - 0.5f, -kPaintLift},
             {left, top, -kPaintLift},
             {right, top, -kPaintLift},
             {right, low - 0.5f, -kPaintLift}},
            {kWhite.WithAlpha(0), kWhite, kWhite, kWhite.WithAlpha(0)});
}

}  // namespace Tillory::Quornfield
