// The faces that need no cooling: shelving and produce stands.
#include "engine/render/texture.h"
#include "world/models/palette.h"
#include "world/store/rack_face.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr float kShelvingLevels[] = {0.2f, 0.58f, 0.96f, 1.34f};
constexpr float kShelvingClearance = 0.32f;
constexpr Vec3 kShelvingSize{1.52f, 1.86f, 0.56f};
constexpr float kRoundRadius = 0.96f;
// In degrees; the stand's profile converts it with Radians, while the turns given to the kit take
// it as it is.
constexpr float kCrateTilt = 16;

struct ShelvingColors {
  Color frame;
  Color back;
  Color board;
  Color trim;
};

ShelvingColors ColorsOf(DesignType design) {
  if (design == DesignType::Wood) return {kDarkWood, kWood, kPaleWood, kDarkWood};
  if (design == DesignType::Steel) return {kInk, kDarkSteel, kSteel, kSlate};
  return {kSnow, kMint.Lighter(0.45f), kSnow, kGreen};
}

// Tiers run from the lowest up, and AddShelves relies on that when it walks them backwards to
// number the shelves from the top. The values are height, depth, tilt and clearance, then height
// and depth of the price tag.
std::vector<RackTier> ShelvingTiers(float z, float front) {
  std::vector<RackTier> tiers;
  for (const float level : kShelvingLevels) tiers.push_back({level, z, 0, kShelvingClearance, level - 0.03f, front});
  return tiers;
}

// Draws only the end at +X; the caller passes a mirrored kit for the other. Wood gets a panel over
// the full depth, the rest a post at the back, and steel a second post at the front, where Z is
// negative.
void ShelvingEnd(MeshKit kit, DesignType design, Color color) {
  const Vec3 half = kShelvingSize / 2.0f;
  const float top = kShelvingSize.y;
  kit.Paint(color);
  if (design == DesignType::Wood) {
    kit.Block({half.x - 0.04f, 0, -half.z}, {half.x, top, half.z}, 0.012f);
    return;
  }
  kit.Block({half.x - 0.045f, 0, half.z - 0.07f}, {half.x, top, half.z}, 0.012f);
  if (design == DesignType::Steel) kit.Block({half.x - 0.04f, 0, -half.z}, {half.x, top, 0.04f - half.z}, 0.012f);
}

void ShelvingModel(MeshKit& kit, DesignType design) {
  const ShelvingColors colors = ColorsOf(design);
  // Boards stop 0.015 short of the outer size, so they still run at least 0.025 into the end
  // pieces and leave no gap there.
  const float side = kShelvingSize.x / 2 - 0.015f;
  const float front = 0.01f - kShelvingSize.z / 2;
  const float back = kShelvingSize.z / 2 - 0.04f;

  kit.Paint(colors.back).Block({-side, 0, back}, {side, kShelvingSize.y - 0.05f, back + 0.03f});
  kit.Paint(colors.trim.Darker(0.25f)).Block({-side, 0, front + 0.04f}, {side, 0.16f, back});
  for (const float level : kShelvingLevels) {
    kit.Paint(colors.board).Block({-side, level - 0.03f, front + 0.01f}, {side, level, back});
    kit.Paint(colors.trim)
        .Block({-side - 0.005f, level - 0.055f, front}, {side + 0.005f, level + 0.008f, front + 0.02f}, 0.006f);
    // The shade under the board above.
    const float top = level + kShelvingClearance + 0.03f, z = back - 0.003f;
    // The corners go bottom, top, top, bottom, and the colours must follow the same order. Over
    // the highest board the shade ends at 1.34 + 0.35 = 1.69, just where the sign or roof begins.
    // Its `z` is 0.003 in front of the back panel, as two faces in one plane would flicker.
    const Color shade{0.62f, 0.62f, 0.66f};
    kit.Paint(colors.back)
        .Face({{-side, level, z}, {-side, top, z}, {side, top, z}, {side, level, z}}, {kWhite, shade, shade, kWhite});
  }
  ShelvingEnd(kit, design, colors.frame);
  ShelvingEnd(kit.MirroredX(), design, colors.frame);

  // A gondola has only a sign on top; the others are closed by a roof.
  const float signZ = design == DesignType::Default ? back - 0.05f : front;
  kit.Paint(colors.trim).Block({-side, 1.69f, signZ}, {side, kShelvingSize.y - 0.01f, back + 0.02f}, 0.015f);
  kit.Picture({0, 1.77f, signZ - 0.003f}, Vec2(0.12f), Pictures::Get("icon/basket"), kCream);
  kit.DarkenBelow(0.3f);
}

// The pen stands on the middle of its floor.
void ProduceCrate(MeshKit kit, DesignType design, Color color) {
  // Each side is 0.002 short of the bay, so neighbouring crates keep a gap of 0.004 and their ends
  // do not share a plane.
  const Vec3 half{kBayPitch / 2 - 0.002f, 0, kBayDepth / 2 + 0.02f};
  const float wall = 0.014f;
  // The top of the floor is at height zero, the point about which the crate is tilted. AddShelf
  // gives the shelf the same position and tilt, so the two stay parallel.
  kit.Paint(design == DesignType::Plastic ? color.Darker(0.35f) : kDarkWood)
      .Block({wall - half.x, -0.03f, -half.z}, {half.x - wall, 0, half.z});
  kit.Paint(color).Block({-half.x, -0.05f, -half.z - wall}, {half.x, 0.05f, -half.z + wall}, 0.008f);
  kit.Block({-half.x, -0.05f, half.z - wall}, {half.x, 0.11f, half.z + wall});
  for (MeshKit end : {kit, kit.MirroredX()}) {
    end.Paint(color.Darker(0.08f)).Block({half.x - wall, -0.05f, -half.z}, {half.x, 0.07f, half.z});
  }
}

void ProduceModel(MeshKit& kit, const RackFace& face, DesignType design) {
  const Color stand = design == DesignType::Plastic ? kSlate : design == DesignType::Wood ? kDarkWood : kWood;
  const float side = face.size.x / 2, back = face.size.z / 2;

  // Seen from the side, the stand is two steps that lean like their crates.
  const RackTier &low = face.tiers.front(), &high = face.tiers.back();
  // Each step is half the face deep, so its edges lie `back` / 2 from its middle. For a face 0.98
  // deep that is 0.245, and tan 16° makes the rise 0.07. The lower step then climbs from 0.64 -
  // 0.07 - 0.045 = 0.525 at the front to 0.665 at the back.
  const float rise = std::tan(Radians(kCrateTilt)) * back / 2, under = 0.045f;
  // X is the depth of the rack here, front first, and Y the height. The quarter turn below lays
  // this outline along the side of the stand before it is extruded over the width.
  const std::vector<Vec2> steps{{0.05f - back, 0},
                                {0.02f - back, low.height - rise - under},
                                {0.03f, low.height + rise - under},
                                {0.03f, high.height - rise - under},
                                {back, high.height + rise - under},
                                {back, 0}};
  kit.At({}, {0, -90, 0}).Paint(stand).Extrude(steps, 0.02f - side, side - 0.02f);
  // Planks 0.116 high at a pitch of 0.14 leave gaps of 0.024 through which the stand shows. They
  // reach slightly beyond it on all sides, or they would vanish inside.
  for (const float y : {0.1f, 0.24f, 0.38f}) {
    kit.Paint(stand.Lighter(0.18f))
        .Block({0.008f - side, y - 0.058f, 0.015f - back}, {side - 0.008f, y + 0.058f, back + 0.004f}, 0.008f);
  }

  // The upper planks start at 0.02, just before the riser of the second step at 0.03, and keep the
  // paint of the loop above.
  for (const float y : {0.52f, 0.66f, 0.8f}) {
    kit.Block({0.008f - side, y - 0.058f, 0.02f}, {side - 0.008f, y + 0.058f, back + 0.004f});
  }

  // The count runs on across tiers, so two bays give lime and orange below, yellow and red above.
  constexpr Color kPlasticColors[] = {kLime, kOrange, kYellow, kRed};
  int count = 0;
  for (const RackTier& tier : face.tiers) {
    for (int bay = 0; bay < face.bays; ++bay) {
      const Color color = design == DesignType::Plastic ? kPlasticColors[count++ % 4] : kPaleWood;
      ProduceCrate(kit.At({face.BayX(bay), tier.height, tier.z}, {-tier.tilt, 0, 0}), design, color);
    }
  }
  kit.DarkenBelow(0.35f);
  // A single bay is one side of a round rack, which gets its parasol from ParasolModel instead of
  // posts and a sign.
  if (face.bays == 1) return;

  const float signY = face.size.y - 0.13f;
  for (MeshKit end : {kit, kit.MirroredX()}) {
    end.Paint(stand).Block({side - 0.05f, 0, back - 0.05f}, {side, face.size.y, back}, 0.01f);
  }
  kit.Paint(kDarkGreen).Box({0, signY, back - 0.025f}, {2 * side - 0.08f, 0.2f, 0.03f});
  kit.Picture({0, signY, back - 0.043f}, Vec2(0.15f), Pictures::Get("icon/carrot"), kCream);
}

}  // namespace

RackFace ShelvingFace(DesignType design) {
  const Vec3 half = kShelvingSize / 2.0f;
  return {.size = kShelvingSize,
          .tiers = ShelvingTiers(-0.005f, -half.z),
          .body = {{{-half.x, 0, -half.z}, {half.x, kShelvingSize.y, half.z}}},
          .model = [design](MeshKit& kit) { ShelvingModel(kit, design); }};
}

RackFace ProduceFace(DesignType design, int bays) {
  const Vec3 size{bays * kBayPitch + 0.06f, 1.55f, 0.98f};
  const Vec3 half = size / 2.0f;
  // ProduceModel takes the first tier as the lower step and the last as the upper. The taller box
  // has to stay last in `body`, because CornerBlock reads the height of a corner rack's planter
  // from it.
  RackFace face{.bays = bays,
                .size = size,
                .tiers = {{0.64f, -0.23f, kCrateTilt, 0.21f, 0.55f, -half.z - 0.025f},
                          {1.02f, 0.24f, kCrateTilt, 0.3f, 0.94f, -0.045f}},
                .body = {{{-half.x, 0, -half.z}, {half.x, 0.62f, 0}}, {{-half.x, 0, 0}, {half.x, 1.15f, half.z}}}};
  // The face is captured by value, as the model is drawn after this function has returned. The
  // copy is made before the assignment, so it carries no model of its own.
  face.model = [face, design](MeshKit& kit) { ProduceModel(kit, face, design); };
  return face;
}

// Reaches from the side of the central box to the rim of the boards. No model is set: RackModel
// then skips the faces, and RoundShelvingModel draws the whole rack once.
RackFace RoundShelvingFace() {
  const float depth = kRoundRadius - kBayPitch / 2;
  return {.bays = 1,
          .size = {kBayPitch, kShelvingSize.y, depth},
          .tiers = ShelvingTiers(0.045f, -depth / 2 - 0.012f),
          .body = {{{-0.5f, 0, 0.02f - depth / 2}, {0.5f, kShelvingSize.y, depth / 2}}}};
}

void RoundShelvingModel(MeshKit& kit) {
  constexpr int kSides = 24;
  const ShelvingColors colors = ColorsOf(DesignType::Wood);
  kit.Paint(colors.trim).Cylinder({}, kRoundRadius - 0.08f, 0.16f, kSides);
  for (const float level : kShelvingLevels) {
    // Cylinders stand on the given point, so starting 0.05 lower puts the top of the board exactly
    // at the level where the shelves are.
    kit.Paint(colors.board).Cylinder(kUp * (level - 0.05f), kRoundRadius, 0.05f, kSides);
  }
  kit.Paint(colors.back).Box(kUp * 0.85f, {kBayPitch, 1.7f, kBayPitch}, 0.04f);
  kit.Paint(kGreen).Cylinder(kUp * 1.7f, 0.6f, 0.16f, kSides, 0.02f);
  kit.DarkenBelow(0.3f);
}

void ParasolModel(MeshKit& kit) {
  constexpr int kStripes = 12;
  constexpr float kRadius = 1.05f, kEdge = 2.05f;
  kit.Paint(kDarkWood).Box(kUp * 0.55f, {kBayPitch + 0.04f, 1.1f, kBayPitch + 0.04f}, 0.02f);
  kit.Paint(kCream).Cylinder(kUp * 1.1f, 0.025f, 1.36f, 6);
  // Half the outer edge of a stripe that covers 30 degrees: 1.05 * tan 15° = 0.28. Neighbouring
  // stripes so meet at their corners without a gap.
  const float halfWidth = kRadius * std::tan(kPi / kStripes);
  const Vec3 left{-halfWidth, kEdge, -kRadius}, right{halfWidth, kEdge, -kRadius}, tip = kUp * 2.42f, hem = kUp * 0.1f;
  for (int i = 0; i < kStripes; ++i) {
    MeshKit stripe = kit.At({}, {0, i * 360.0f / kStripes, 0}).Paint(i % 2 ? kCream : kGreen);
    // Each face is added in both windings, so that the cloth also shows from below.
    stripe.Face({left, tip, right}).Face({right, tip, left});
    stripe.Face({left - hem, left, right, right - hem}).Face({right - hem, right, left, left - hem});
  }
}

// The box fills the same block that BuildSalesRack makes solid; what rises above it gets no
// collider there.
void CornerPlanterModel(MeshKit& kit, Vec3 size, Color color) {
  kit.Paint(color).Box(kUp * (size.y / 2), size, 0.015f);
  kit.Paint(kBrick).Cone(kUp * size.y, 0.12f, 0.17f, 0.22f, 8);
  kit.Paint(kLeaf).Sphere(kUp * (size.y + 0.36f), 0.22f, 8);
  kit.Paint(kLime).Sphere({-0.1f, size.y + 0.48f, -0.1f}, 0.13f, 6);
}

}  // namespace Tillory::Quornfield
