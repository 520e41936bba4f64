// Pavements, the road and its markings, the yard and the delivery bay.
#include "engine/render/texture.h"
#include "world/street/builders.h"
#include "world/street/patterns.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;

constexpr float kKerbWidth = 0.25f;
// Lifts a marking just above its surface, since two faces at one height would flicker.
constexpr float kPaint = 0.004f;
constexpr float kCrossingX = -7;
constexpr Color kAsphalt = Color::Hex(0x6A7080);
constexpr Color kKerb = Color::Hex(0xE4E2DC);
constexpr Color kLawn = Color::Hex(0x86C45E);

void PaintSlabs(Painter& painter) {
  Patterns::Tiles(painter, {3, 4, {Color::Hex(0xE3D6C1)}, Color::Hex(0xC9BBA4), 2, 0.5f, 0.04f, 4});
}

void PaintConcrete(Painter& painter) {
  Patterns::Tiles(painter, {2, 2, {Color::Hex(0xC9C8C4)}, Color::Hex(0xAFAFAD), 1.5f});
}

// The road is two strips that meet in the middle, because shading is given per corner: the shared
// edge is full bright and the outer ones 12% darker, with a smooth change between.
void Road(MeshKit& kit) {
  const float middle = kRoad.Center().z;
  // Darker in the gutters.
  for (const auto& [from, to] : {std::pair{kRoad.minZ, middle}, std::pair{middle, kRoad.maxZ}}) {
    // The exact comparison holds because the very same `middle` is passed in.
    const auto shade = [&](float z) { return kWhite.Darker(z == middle ? 0 : 0.12f); };
    kit.Paint(kAsphalt)
        .At(kUp * kRoadLevel)
        .Face({{kStreetWestEnd, 0, from}, {kStreetWestEnd, 0, to}, {kStreetEastEnd, 0, to}, {kStreetEastEnd, 0, from}},
              {shade(from), shade(to), shade(to), shade(from)});
  }
  kit.Paint(Palette::kSnow);
  for (float x = kStreetWestEnd; x < kStreetEastEnd; x += 3.5f) {
    // `x + 0.9` is the centre of a dash. Dashes within 3 of the crossing's centre are left out; as
    // the stripes reach 1.5 and a dash 0.9 from their centres, at least 0.6 stays clear.
    if (std::abs(x + 0.9f - kCrossingX) > 3)
      Floor(kit, {x, x + 1.8f, middle - 0.07f, middle + 0.07f}, kRoadLevel + kPaint);
  }
  // Stripes of 0.5 with gaps of 0.5. The limit lets the last one end more than 0.1 before the edge
  // of the road.
  for (float z = kRoad.minZ + 0.5f; z < kRoad.maxZ - 0.6f; z += 1) {
    Floor(kit, {kCrossingX - 1.5f, kCrossingX + 1.5f, z, z + 0.5f}, kRoadLevel + kPaint);
  }
  // The kerbs lie outside the road's area: one ends at minZ, the other begins at maxZ.
  for (float z : {kRoad.minZ - kKerbWidth, kRoad.maxZ}) {
    kit.Paint(kKerb).Block({kStreetWestEnd, kRoadLevel - 0.1f, z}, {kStreetEastEnd, 0.006f, z + kKerbWidth}, 0.03f);
  }
}

// The layers rise in small steps so that they do not flicker: fill and border at 0.004, hatching
// at 0.0064 and the picture at 0.008.
void DeliveryBay(MeshKit& kit) {
  constexpr float kBorder = 0.2f, kDash = 0.4f;
  const Area inner = kDeliveryBay.Grown(-kBorder);
  Floor(kit.Paint(Color::Hex(0x8E95A3)), inner, kPaint);
  FloorOutline(kit.Paint(Palette::kYellow), kDeliveryBay, kBorder, kPaint);
  for (Side side : kSides) {
    WallSide edge = OutsideOf(kit.Paint(Palette::kSlate), kDeliveryBay, side);
    // The slanted stripes are 0.2 wide and 0.4 apart, so yellow and slate take equal shares. The
    // loop stops before a stripe would run past the corner.
    for (float x = kBorder; x + kDash < edge.length; x += kDash) {
      edge.pen.At({x, kPaint * 1.6f, 0}).Face({{0, 0, 0}, {kBorder, 0, kBorder}, {kDash, 0, kBorder}, {kBorder, 0, 0}});
    }
  }
  kit.At(kDeliveryBay.Center(kPaint * 2), {90, 0, 0})
      .Picture({}, Vec2(1.7f), Pictures::Get("icon/package"), Palette::kYellow);
}

}  // namespace

void BuildGround(Object* root) {
  const auto pavements = [](MeshKit& kit) {
    // The pavements reach half a kerb's width under the kerbs, so no gap shows along the joint.
    Floor(kit, {kStreetWestEnd, kStreetEastEnd, kRoad.maxZ + kKerbWidth / 2, kPavement.maxZ});
    Floor(kit, {kStreetWestEnd, kStreetEastEnd, kMap.minZ, kRoad.minZ - kKerbWidth / 2});
  };
  const auto lawn = [](MeshKit& kit) {
    // Lies 0.03 lower, so that the floors laid over it, such as the court's, cover it.
    Floor(kit.Paint(kLawn), {kCourt.minX - 8, kStreetEastEnd + 30, kPavement.maxZ, 80}, -0.03f);
  };
  AddScenery(root, "Pavements", pavements)->SetMaterial(TiledMaterial("street/slabs", 2.4f, PaintSlabs));
  AddScenery(root, "Yard", [](MeshKit& kit) {
    Floor(kit, kYard);
  })->SetMaterial(TiledMaterial("street/concrete", 4, PaintConcrete));
  AddScenery(root, "Road", Road);
  AddScenery(root, "Lawn", lawn);
  AddScenery(root, "DeliveryBayMarkings", DeliveryBay);
  root->AddChild("DeliveryBay", kDeliveryBay.Center());

  const Area all = kMap.Grown(2);
  constexpr float kThickness = -2;
  // The models are for the eye; these solids carry whatever stands on the ground. Three blocks
  // share their edges at the sides of the road, and the middle one has its top at kRoadLevel, so
  // the step at the kerb is real.
  AddSolid(root, {all.minX, kThickness, kRoad.maxZ}, all.Max(), Layers::kGround);
  AddSolid(root, {all.minX, kThickness, kRoad.minZ}, {all.maxX, kRoadLevel, kRoad.maxZ}, Layers::kGround);
  AddSolid(root, all.Min(kThickness), {all.maxX, 0, kRoad.minZ}, Layers::kGround);
}

}  // namespace Tillory::Quornfield
