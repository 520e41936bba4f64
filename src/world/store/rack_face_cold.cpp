// The cooled faces: fridges, freezers and the deli case.
#include "engine/render/texture.h"
#include "world/models/palette.h"
#include "world/store/rack_face.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr float kWall = 0.05f;
constexpr Color kChill = Color::Hex(0xDDF1FB);

// The bays fill the width between two walls, so two of them make 2 * 0.72 + 0.1 = 1.54. Tiers and
// model are left to the caller, and the body is a plain box that the caller may trim or replace.
RackFace Cabinet(int bays, float height, float depth) {
  const Vec3 size{bays * kBayPitch + 2 * kWall, height, depth};
  return {.bays = bays, .size = size, .body = {{{-size.x / 2, 0, -depth / 2}, {size.x / 2, height, depth / 2}}}};
}

// The slots of the compressor, on a surface that faces -Z.
void Vents(MeshKit kit, Vec3 center, float width) {
  if (!kit.Fine()) return;
  // The slots lie 3 mm in front of the surface, so that the two do not coincide.
  for (const float y : {-0.04f, 0.0f, 0.04f}) kit.Paint(kInk).Panel(center + Vec3(0, y, -0.003f), {width, 0.016f});
}

// An outline given as (z, height), made solid between two values of x.
void SidePanel(MeshKit kit, const std::vector<Vec2>& outline, float fromX, float toX) {
  // The quarter turn lays the first axis of the outline along Z and points the extrusion towards
  // -X. That is why the limits are negated and swapped: a panel from 0.72 to 0.77 is extruded from
  // -0.77 to -0.72.
  kit.At({}, {0, -90, 0}).Extrude(outline, -toX, -fromX);
}

// What upright chillers share: base, lit back wall, shelves and a sign.
void ChillerCore(MeshKit& kit, const RackFace& face, Color shell, Color sign) {
  const Vec3 half = face.size / 2.0f;
  // The lowest tier sets the floor, so a face needs its tiers before it is modelled. The sign
  // takes the top 0.26: on a face 2.02 high it starts at 1.76.
  const float inner = half.x - kWall, floor = face.tiers.front().height, signBottom = face.size.y - 0.26f;
  kit.Paint(shell).Block({-inner, 0, -half.z + 0.01f}, {inner, floor - 0.1f, half.z - kWall});
  kit.Block({-inner, 0, half.z - kWall}, {inner, face.size.y, half.z});
  Vents(kit, {0, 0.1f, -half.z + 0.01f}, 1.1f);
  kit.Paint(kChill, Finish::Glow)
      .Panel({0, (floor + signBottom) / 2, half.z - kWall - 0.003f}, {2 * inner, signBottom - floor});
  // A board hangs below the height of its tier, so that goods stand on its upper side. The
  // coloured strip along its front edge ends 1 cm behind the price tag.
  for (const RackTier& tier : face.tiers) {
    kit.Paint(kSnow).Block({-inner, tier.height - 0.03f, tier.tagZ + 0.02f}, {inner, tier.height, half.z - kWall});
    kit.Paint(sign).Box({0, tier.height - 0.022f, tier.tagZ + 0.02f}, {2 * inner, 0.06f, 0.02f});
  }
  // Slightly larger than the cabinet, so that its faces do not coincide with those of the side
  // walls.
  kit.Paint(sign).Block({-half.x - 0.005f, signBottom, -half.z - 0.01f},
                        {half.x + 0.005f, face.size.y + 0.01f, half.z + 0.002f}, 0.025f);
  kit.Paint(kLamp, Finish::Glow).Box({0, signBottom - 0.01f, -half.z + 0.12f}, {2 * inner - 0.1f, 0.025f, 0.04f});
  kit.Picture({0, signBottom + 0.135f, -half.z - 0.013f}, Vec2(0.18f), Pictures::Get("icon/drop"));
}

// The right-hand one of a pair.
void GlassDoor(MeshKit kit, const RackFace& face) {
  constexpr float kFrame = 0.03f, kBottom = 0.2f;
  // The 0.26 is the sign's share in ChillerCore. Change both together, or the door will overlap
  // the sign or stop short of it.
  const float right = face.size.x / 2 - kWall, top = face.size.y - 0.26f, z = -face.size.z / 2;
  // Starting 3 mm from the middle leaves a gap of 6 mm between the door and its mirror image.
  kit.Paint(kSlate).Block({0.003f, kBottom, z - 0.01f}, {kFrame, top, z + 0.02f});
  kit.Block({right - kFrame, kBottom, z - 0.01f}, {right, top, z + 0.02f});
  for (const float y : {kBottom, top - kFrame})
    kit.Block({kFrame, y, z - 0.01f}, {right - kFrame, y + kFrame, z + 0.02f});
  kit.Paint(kSteel).Box({0.06f, 1.2f, z - 0.025f}, {0.022f, 0.4f, 0.035f}, 0.008f);
  kit.Paint(kGlass.WithAlpha(0.14f), Finish::Glass).Panel({right / 2, (kBottom + top) / 2, z}, {right, top - kBottom});
}

void FridgeModel(MeshKit& kit, const RackFace& face) {
  const Vec3 half = face.size / 2.0f;
  ChillerCore(kit, face, kSnow, kBlue);
  for (MeshKit side : {kit, kit.MirroredX()}) {
    side.Paint(kSnow).Block({half.x - kWall, 0, -half.z}, {half.x, face.size.y - 0.1f, half.z}, 0.015f);
    GlassDoor(side, face);
  }
  kit.DarkenBelow(0.3f);
}

void OpenChillerModel(MeshKit& kit, const RackFace& face) {
  const Vec3 half = face.size / 2.0f;
  const float top = face.size.y - 0.1f;
  ChillerCore(kit, face, kSlate, kTeal);
  // Starts at the front foot and runs up the front edge, which draws back by 0.36 at a height of
  // 1.4 and is at the front again at top - 0.16 = 1.76, where the sign begins.
  const std::vector<Vec2> scoop{{-half.z, 0},           {-half.z, 0.62f}, {-0.05f, 0.8f}, {0.05f, 1.4f}, {-0.1f, 1.62f},
                                {-half.z, top - 0.16f}, {-half.z, top},   {half.z, top},  {half.z, 0}};
  for (MeshKit side : {kit, kit.MirroredX()}) SidePanel(side.Paint(kSlate), scoop, half.x - kWall, half.x);
  kit.DarkenBelow(0.3f);
}

void FreezerModel(MeshKit& kit, const RackFace& face, DesignType design) {
  const bool steel = design == DesignType::Steel;
  const Color shell = steel ? kSteel : kSnow, rim = steel ? kNavy : kSky.Darker(0.08f);
  const Vec3 half = face.size / 2.0f;
  const float top = face.size.y, floor = face.tiers.front().height, lip = 0.07f;

  kit.Paint(kSlate).Box(kUp * 0.04f, {face.size.x - 0.08f, 0.08f, face.size.z - 0.08f});
  kit.Paint(kChill).Block({-half.x + kWall, 0.1f, -half.z + lip}, {half.x - kWall, floor, half.z - lip});
  // The second kit is turned half round, not mirrored, so the front wall becomes the back one and
  // the right end the left one. A mirror image would draw the front twice and leave the back open.
  for (MeshKit side : {kit, kit.At({}, {0, 180, 0})}) {
    side.Paint(shell).Block({-half.x, 0.07f, -half.z}, {half.x, top - 0.04f, -half.z + lip});
    side.Block({half.x - kWall, 0.07f, -half.z + lip}, {half.x, top - 0.04f, half.z - lip});
    side.Paint(rim).Block({-half.x - 0.01f, top - 0.12f, -half.z - 0.012f},
                          {half.x + 0.01f, top, -half.z + lip + 0.005f}, 0.02f);
    side.Block({half.x - kWall - 0.005f, top - 0.12f, -half.z + 0.02f}, {half.x + 0.008f, top - 0.002f, half.z - 0.02f},
               0.02f);
  }
  for (int bay = 0; bay < face.bays; ++bay) {
    const float x = face.BayX(bay);
    // Bars go between bays, so the first bay adds none: three bays get two bars, at x = -0.36 and
    // 0.36.
    if (bay > 0) kit.Paint(rim).Box({x - kBayPitch / 2, top - 0.02f, 0}, {0.025f, 0.025f, face.size.z - lip});
    kit.Picture({x, 0.39f, -half.z - 0.003f}, Vec2(bay == 1 ? 0.32f : 0.2f), Pictures::Get("icon/snowflake"), rim);
  }
  kit.DarkenBelow(0.3f);
  kit.At(kUp * (top - 0.015f), {90, 0, 0})
      .Paint(kGlass.WithAlpha(0.16f), Finish::Glass)
      .Panel({}, {face.size.x - kWall, face.size.z - lip});
}

void DeliModel(MeshKit& kit, const RackFace& face) {
  const Vec3 half = face.size / 2.0f;
  // The first tier is the low one at the front and the last is the high one at the back, so their
  // order in DeliFace matters.
  const RackTier &low = face.tiers.front(), &high = face.tiers.back();
  const float top = face.size.y, inner = half.x - kWall;

  kit.Paint(kSlate).Box(kUp * 0.05f, {face.size.x - 0.08f, 0.1f, face.size.z - 0.1f});
  kit.Paint(kRed).Block({-half.x, 0.09f, -half.z}, {half.x, low.height - 0.1f, half.z}, 0.025f);
  kit.Paint(kCream).Block({-half.x - 0.005f, low.height - 0.11f, -half.z - 0.01f},
                          {half.x + 0.005f, low.height, half.z}, 0.02f);
  kit.Picture({0, 0.33f, -half.z - 0.003f}, Vec2(0.26f), Pictures::Get("icon/fork-knife"), kCream);
  // The step under the upper tier, which rises from the lower surface at 0.7 to 0.96.
  kit.Paint(kSteel).Block({-inner, low.height, high.tagZ + 0.01f}, {inner, high.height, half.z - 0.02f});
  kit.Paint(kCream).Block({-inner, high.height, half.z - 0.03f}, {inner, top, half.z - 0.01f});
  kit.Paint(kPaleWood).Block({-half.x, top - 0.02f, 0.27f}, {half.x, top + 0.025f, half.z}, 0.012f);
  kit.Paint(kLamp, Finish::Glow).Box({0, top - 0.03f, 0.31f}, {2 * inner, 0.02f, 0.03f});

  // The curve of the glass, as (z, height).
  const std::vector<Vec2> curve{
      {0.02f - half.z, low.height}, {0.04f - half.z, 0.92f}, {-0.3f, 1.12f}, {-0.08f, top - 0.02f}, {0.28f, top}};
  std::vector<Vec3> rail;
  rail.reserve(curve.size());
  // Points of the curve are (z, height), so they are reordered into (x, height, z) for the tube at
  // the right-hand end.
  for (const Vec2& point : curve) rail.emplace_back(half.x - 0.025f, point.y, point.x);
  for (MeshKit side : {kit, kit.MirroredX()}) {
    side.Paint(kSteel)
        .Tube(rail, 0.016f, 4)
        .Block({inner, low.height, half.z - 0.05f}, {half.x - 0.01f, top, half.z - 0.005f});
  }
  kit.DarkenBelow(0.3f);

  std::vector<Vec2> hood = curve;
  // Two points down the rear edge close the curve into an outline. The glass is one piece from
  // rail to rail, so it is drawn once and not mirrored.
  hood.insert(hood.end(), {{half.z - 0.04f, top - 0.01f}, {half.z - 0.04f, low.height - 0.01f}});
  SidePanel(kit.Paint(kGlass.WithAlpha(0.14f), Finish::Glass), hood, 0.025f - half.x, half.x - 0.025f);
}

RackFace UprightChiller(void (*model)(MeshKit&, const RackFace&)) {
  RackFace face = Cabinet(2, 2.02f, 0.62f);
  // Shelves are 0.37 apart. Above the lowest one the clearance ends at 0.31 + 0.31 = 0.62, just
  // under the next strip, whose lower edge is at 0.68 - 0.052 = 0.628.
  for (const float level : {0.31f, 0.68f, 1.05f, 1.42f})
    face.tiers.push_back({level, 0.01f, 0, 0.31f, level - 0.03f, -0.265f});
  // The tags hang behind the door, so the body ends there too.
  face.body.front().min.z = -0.26f;
  // The recipe keeps a copy of the face as it is now, so this must come after the tiers and the
  // body are set. Later changes would not reach the model.
  face.model = [face, model](MeshKit& kit) { model(kit, face); };
  return face;
}

}  // namespace

RackFace FridgeFace() { return UprightChiller(FridgeModel); }

RackFace OpenChillerFace() { return UprightChiller(OpenChillerModel); }

RackFace FreezerFace(DesignType design) {
  RackFace face = Cabinet(3, 0.8f, 0.64f);
  // The tag at 0.74 is halfway up the rim, which spans 0.68 to 0.8, and stands 13 mm in front of
  // it.
  face.tiers = {{0.5f, 0, 0, 0.34f, 0.74f, -0.345f}};
  face.model = [face, design](MeshKit& kit) { FreezerModel(kit, face, design); };
  return face;
}

RackFace DeliFace() {
  RackFace face = Cabinet(2, 1.26f, 1.06f);
  const Vec3 half = face.size / 2.0f;
  // The lower tag is halfway up the cream band from 0.59 to 0.7. The upper one is at z = 0, 1 cm
  // in front of the steel step.
  face.tiers = {{0.7f, -0.245f, 0, 0.17f, 0.645f, -half.z - 0.02f}, {0.96f, 0.255f, 0, 0.28f, 0.915f, 0}};
  // Two boxes follow the step. The front one ends at 0.7, so it does not cover the upper tag,
  // which is 0.915 up.
  face.body = {{{-half.x, 0, -half.z}, {half.x, 0.7f, 0}}, {{-half.x, 0, 0}, {half.x, face.size.y, half.z}}};
  face.model = [face](MeshKit& kit) { DeliModel(kit, face); };
  return face;
}

}  // namespace Tillory::Quornfield
