/*
 * Builds each prop by adding painted primitives to the MeshKit it is given, in metres-like units
 * around an origin on the ground. A colour set by Paint holds for the shapes that follow until the
 * next Paint, so the order of calls matters. Shapes in a Lathe are turned from pairs of radius and
 * height. Random variation comes from generators with fixed seeds, so the same arguments give the
 * same model and callers can share one mesh under a name. Most of the standing props finish with a
 * soft dark disc that ties them to the ground.
 */
#include "world/street/street_props.h"

#include "engine/base/random.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield::StreetProps {
namespace {

using namespace Palette;

constexpr Color kIron = Color::Hex(0x35504C);

// The disc is made upright, so it is turned by 90 degrees to lie flat; the second radius then runs
// along Z. The lift of 0.01 keeps it from flickering against the ground.
void GroundShade(const MeshKit& kit, Vec2 radii, float strength) {
  SoftDisc(kit.At(kUp * 0.01f, {90, 0, 0}).Paint(kInk.WithAlpha(strength), Finish::Halo), radii);
}

}  // namespace

// The variety picks the colour, seeds the generator and turns the crown. With three colours,
// variety 3 is green like variety 0 but has differently sized and placed balls.
void Tree(MeshKit& kit, int variety) {
  constexpr std::array kFoliage{kLeaf, Color::Hex(0x7CC64F), Color::Hex(0xF7A8C4)};
  const Color foliage = kFoliage[variety % kFoliage.size()];
  Rng rng(variety);
  kit.Paint(foliage).Ellipsoid({0, 3.75f, 0}, {1.25f, 1.15f, 1.25f}, 12);
  // Five balls ring the crown 72 degrees apart: variety 1 has them at 30, 102, 174, 246 and 318.
  // Each takes three draws, for height, lightness and radius, so an added draw changes all later
  // balls.
  for (int i = 0; i < 5; ++i) {
    const Vec3 at = Euler(0, i * 72 + variety * 30, 0) * Vec3(0.9f, rng.Range(2.9f, 3.5f), 0);
    kit.Paint(foliage.Lighter(rng.Range(0.0f, 0.12f))).Sphere(at, rng.Range(0.65f, 0.85f), 10);
  }
  // Of this tree, just the foliage is in the kit by now; trunk and bed come after it.
  kit.DarkenBelow(1.6f, 0.22f);
  kit.Paint(kDarkWood).Lathe({}, {{0.24f, 0}, {0.15f, 0.35f}, {0.12f, 2.8f}}, 8);
  // The green disc is narrower but 0.02 taller than the white one, so it shows as a bed inside a
  // white rim.
  kit.Paint(kSnow).Cylinder({}, 0.62f, 0.07f, 14).Paint(kLeaf).Cylinder({}, 0.52f, 0.09f, 14);
  GroundShade(kit, Vec2(0.9f), 0.3f);
}

void Lamp(MeshKit& kit) {
  kit.Paint(kIron).Lathe({},
                         {{0.16f, 0},
                          {0.16f, 0.12f},
                          {0.1f, 0.2f},
                          {0.09f, 0.85f},
                          {0.05f, 1},
                          {0.04f, kLampHeight - 0.3f},
                          {0.14f, kLampHeight - 0.22f}},
                         8);
  // The roof takes the iron still set from the post. It sits where the lantern ends: the lantern
  // starts at 3.48 and is 0.42 high, which gives 3.9.
  kit.Taper(kUp * (kLampHeight + 0.2f), Vec2(0.52f), Vec2(0.08f), 0.22f).Sphere(kUp * (kLampHeight + 0.46f), 0.06f, 6);
  kit.Paint(kLamp, Finish::Glow).Taper(kUp * (kLampHeight - 0.22f), Vec2(0.2f), Vec2(0.38f), 0.42f);
  GroundShade(kit, Vec2(0.4f), 0.3f);
}

// Four upright discs form a cross around the lantern's middle. Yaw 0 and 180 share a plane but
// face opposite ways, as do 90 and 270, so one faces each side.
void LampGlow(MeshKit& kit) {
  constexpr Color kGlow = Color::Hex(0xFFD98A);
  for (float yaw : {0, 90, 180, 270})
    SoftDisc(kit.At(kUp * kLampHeight, {0, yaw, 0}).Paint(kGlow.WithAlpha(0.4f), Finish::Halo), Vec2(0.85f));
  // The pool of light lies at 0.014, just over the lamp's own ground shade at 0.01, so that the
  // two do not coincide.
  SoftDisc(kit.At(kUp * 0.014f, {90, 0, 0}).Paint(kGlow.WithAlpha(0.3f), Finish::Halo), Vec2(2.8f));
}

void Bench(MeshKit& kit) {
  kit.Paint(kWood);
  for (float z : {-0.16f, 0.0f, 0.16f}) kit.Box({0, 0.45f, z}, {1.7f, 0.05f, 0.14f}, 0.015f);
  // The back leans: the higher the board, the further it lies towards +Z, 0.252 for the lower and
  // 0.266 for the upper. The sitter therefore looks to -Z.
  for (float y : {0.65f, 0.82f}) kit.Box({0, y, 0.2f + y * 0.08f}, {1.7f, 0.14f, 0.05f}, 0.015f);
  for (float x : {-0.7f, 0.7f}) {
    kit.Paint(kIron).Tube({{x, 0, -0.22f}, {x, 0.38f, -0.2f}, {x, 0.41f, -0.14f}, {x, 0.41f, 0.24f}}, 0.03f);
    kit.Tube({{x, 0, 0.3f}, {x, 0.42f, 0.25f}, {x, 0.88f, 0.32f}}, 0.03f);
  }
  GroundShade(kit, {1.15f, 0.55f}, 0.3f);
}

void Planter(MeshKit& kit) {
  constexpr std::array kBlooms{kYellow, kPink, kSnow, kRed};
  kit.Paint(kWood).Taper({}, {1.4f, 0.4f}, {1.5f, 0.48f}, 0.4f, 0.03f).DarkenBelow(0.4f);
  Rng rng(3);
  for (int i = 0; i < 4; ++i)
    kit.Paint(i % 2 ? kLeaf : kLeaf.Darker(0.1f)).Ellipsoid({i * 0.35f - 0.525f, 0.44f, 0}, {0.26f, 0.2f, 0.22f}, 8);
  // Depth repeats every 3 blooms and colour every 4, so the 12 blooms show each pairing of row and
  // colour once.
  for (int i = 0; i < 12; ++i) {
    kit.Paint(kBlooms[i % kBlooms.size()])
        .Sphere({i * 0.115f - 0.63f, rng.Range(0.57f, 0.63f), i % 3 * 0.11f - 0.13f}, 0.055f, 5);
  }
  GroundShade(kit, {1.05f, 0.5f}, 0.35f);
}

// The front is at +X, where the lights get the lamp colour; those at -X are red.
void Car(MeshKit& kit, Color paint) {
  kit.Paint(paint).Box({0, 0.58f, 0}, {3.5f, 0.66f, 1.6f}, 0.18f).Box({-0.25f, 1.44f, 0}, {1.65f, 0.12f, 1.32f}, 0.05f);
  kit.Paint(Color::Hex(0x8FC3E6)).Taper({-0.2f, 0.88f, 0}, {2.3f, 1.46f}, {1.6f, 1.24f}, 0.53f, 0.05f);
  // The pillar is 0.03 wider than the glass it passes through, so it stands out by 0.015 on both
  // sides.
  kit.Paint(paint).Taper({-0.25f, 0.88f, 0}, {0.14f, 1.49f}, {0.12f, 1.28f}, 0.53f);
  for (float end : {-1, 1}) {
    kit.Paint(kSteel).Box({end * 1.74f, 0.36f, 0}, {0.16f, 0.15f, 1.5f}, 0.05f);
    for (float side : {-1, 1}) {
      kit.Paint(end > 0 ? kLamp : kRed).Ellipsoid({end * 1.73f, 0.66f, side * 0.5f}, {0.05f, 0.11f, 0.13f}, 8);
      // The quarter turn points the cylinder's axis outwards, to +Z or -Z by side. The hub height
      // equals the wheel's radius of 0.32, so the tyre touches the ground.
      MeshKit wheel = kit.At({end * 1.1f, 0.32f, side * 0.6f}, {side * 90, 0, 0});
      wheel.Paint(kInk).Cylinder({}, 0.32f, 0.24f, 14, 0.05f).Paint(kSnow).Cylinder({}, 0.17f, 0.255f, 10);
    }
  }
  GroundShade(kit, {2.4f, 1.3f}, 0.6f);
}

void Barrier(MeshKit& kit) {
  // Keep this odd: the integer half is 3, so i - 3 runs from -3 to 3 and the board is centred,
  // with red at both ends.
  constexpr int kStripes = 7;
  for (int i = 0; i < kStripes; ++i)
    kit.Paint(i % 2 ? kSnow : kRed).Box({(i - kStripes / 2) * 0.28f, 0.85f, 0}, {0.28f, 0.26f, 0.05f});
  for (float x : {-0.8f, 0.8f})
    kit.Paint(kSteel).Box({x, 0.5f, 0}, {0.07f, 1, 0.04f}).Paint(kSlate).Box({x, 0.04f, 0}, {0.16f, 0.08f, 0.5f});
}

void Hydrant(MeshKit& kit) {
  kit.Paint(kRed).Lathe({},
                        {{0.17f, 0},
                         {0.17f, 0.06f},
                         {0.12f, 0.07f},
                         {0.12f, 0.52f},
                         {0.16f, 0.53f},
                         {0.16f, 0.58f},
                         {0.1f, 0.7f},
                         {0, 0.75f}},
                        10);
  // One tube right through the body makes the outlets on both sides.
  kit.Paint(kSnow).Tube({{-0.2f, 0.4f, 0}, {0.2f, 0.4f, 0}}, 0.06f, 8);
  GroundShade(kit, Vec2(0.36f), 0.35f);
}

void Pallets(MeshKit& kit) {
  for (int level = 0; level < 4; ++level) {
    // The yaw looks uneven but is fixed: -5, 2, -2 and 5 degrees from bottom to top. The step of
    // 0.14 is the height of one pallet, up to the top of its slats.
    MeshKit pallet = kit.At(kUp * (level * 0.14f), {0, level * 7 % 11 - 5, 0});
    for (float x : {-0.53f, 0.0f, 0.53f}) pallet.Paint(kWood).Box({x, 0.055f, 0}, {0.12f, 0.11f, 0.8f});
    for (float z : {-0.32f, -0.11f, 0.11f, 0.32f}) pallet.Paint(kPaleWood).Box({0, 0.125f, z}, {1.2f, 0.03f, 0.16f});
  }
  GroundShade(kit, {1, 0.75f}, 0.45f);
}

void TrafficCone(MeshKit& kit) {
  kit.Paint(kOrange).Box(kUp * 0.02f, {0.36f, 0.04f, 0.36f}, 0.015f).Cone({}, 0.14f, 0.03f, 0.58f, 10);
  // The band must follow the cone's slope from just outside: at height 0.27 the cone's radius is
  // about 0.089 and the band's 0.092. Change them together.
  kit.Paint(kSnow).Lathe({}, {{0.092f, 0.27f}, {0.07f, 0.39f}}, 10);
  GroundShade(kit, Vec2(0.38f), 0.35f);
}

void CafeTable(MeshKit& kit, Color stripe) {
  constexpr int kPanels = 10;
  kit.Paint(kSnow).Cylinder(kUp * 0.7f, 0.42f, 0.04f, 14).Cylinder({}, 0.025f, 2.55f, 6);
  kit.Paint(kIron).Cone({}, 0.24f, 0.04f, 0.1f, 10);
  for (float x : {-0.72f, 0.72f}) {
    kit.Paint(stripe).Cylinder({x, 0.42f, 0}, 0.19f, 0.05f, 10);
    kit.Paint(kIron).Lathe({x, 0, 0}, {{0.16f, 0}, {0.025f, 0.06f}, {0.025f, 0.42f}}, 8);
  }
  // Panel i spans ribs i and i + 1, and rib 10 falls on rib 0 to close the circle. The count must
  // stay even, or two panels of one colour would meet there. The second cloth is the edge, hanging
  // 0.1 down.
  for (int i = 0; i < kPanels; ++i) {
    const auto rim = [](int rib) { return Euler(0, 360.0f * rib / kPanels, 0) * Vec3(0, 2.1f, 1.05f); };
    kit.Paint(i % 2 ? kSnow : stripe);
    Cloth(kit, {kUp * 2.5f, rim(i), rim(i + 1)});
    Cloth(kit, {rim(i), rim(i) - kUp * 0.1f, rim(i + 1) - kUp * 0.1f, rim(i + 1)});
  }
  GroundShade(kit, {1.3f, 1}, 0.22f);
}

void Bunting(MeshKit& kit, Vec3 from, Vec3 to) {
  constexpr std::array kFlags{kRed, kYellow, kTeal, kSnow, kOrange, kBlue};
  constexpr float kPitch = 0.42f, kSag = 0.45f;
  // Rounding down and then spreading the flags over the whole span stretches them a little: 10
  // units take 23 flags of about 0.435. The ends should be at least 0.42 apart, since a shorter
  // span gets no flags and a cord of a single point.
  const int count = static_cast<int>(glm::distance(from, to) / kPitch);
  // Takes a position counted in flags. The dip is a parabola, nothing at either end and the full
  // 0.45 at the middle, where 4 * t * (1 - t) is 1.
  const auto along = [&](float flags) {
    const float t = flags / count;
    return Lerp(from, to, t) - kUp * (4 * kSag * t * (1 - t));
  };
  std::vector<Vec3> cord{from};
  for (int i = 0; i < count; ++i) {
    Cloth(kit.Paint(kFlags[i % kFlags.size()]), {along(i + 0.12f), along(i + 0.88f), along(i + 0.5f) - kUp * 0.32f});
    // The cord needs fewer points than the flags: one after every third, and one after the last so
    // that it reaches the far end. With 23 flags it has 9 points.
    if (i % 3 == 2 || i == count - 1) cord.push_back(along(i + 1));
  }
  kit.Paint(kSnow).Tube(cord, 0.01f, 3);
}

}  // namespace Tillory::Quornfield::StreetProps
