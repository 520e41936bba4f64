// The shop from within: floor, ceiling, walls, and the blocks that fill what is not yet bought.
#include "engine/render/texture.h"
#include "store/shop_customization.h"
#include "world/street/builders.h"
#include "world/street/shop_front.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;
using namespace Palette;

constexpr float kSkirting = 0.13f;
constexpr float kLampSpacing = 3.2f;
constexpr float kPlaquePitch = 2.6f;
constexpr float kPlaqueHeight = 2.52f;
constexpr Color kCeilingColor = Color::Hex(0xEFEBE2);
// The walls' own materials take the first slots; what hangs on them keeps its colours in this one.
constexpr int kDecorationSlot = 3;

// Plaques and posters share these. The ground is lightened for a plaque but used at full strength
// behind a poster.
struct Motif {
  const char* picture;
  Color ground;
};
constexpr std::array<Motif, 7> kMotifs{{{"emoji/1f349", kMint},
                                        {"emoji/1f955", kSky},
                                        {"emoji/1f347", kYellow},
                                        {"emoji/1f34b", kPink},
                                        {"emoji/1f956", kSky},
                                        {"emoji/1f353", kYellow},
                                        {"emoji/1f951", kCoral}}};

// Leaves the wall's pen in the decoration slot. HangPlaques sets no slot of its own, so it has to
// come after this, or the plaques would take on the wall's finish.
void Plaster(WallSide& wall, int borderSlot, bool betweenCorners) {
  wall.pen.Paint(kWhite).Slot(ShopCustomization::kInteriorWallSlot);
  wall.Cover(kCeiling, betweenCorners);
  wall.pen.Slot(borderSlot);
  wall.Rail(0, kSkirting, 0.02f);
  wall.pen.Slot(kDecorationSlot).Paint(kSnow);
  wall.Rail(kCeiling - 0.09f, kCeiling - 0.01f, 0.05f);
  wall.ShadeFloor();
  wall.ShadeCeiling(kCeiling);
}

// Round pictures of food, above the tops of the racks.
void HangPlaques(WallSide& wall, int firstMotif) {
  // Rounds down and then spreads the plaques evenly. A wall of 8 m gets 3, at 1.33, 4 and 6.67.
  // One shorter than 2.6 m gets none, and the division by count below is never reached.
  const int count = static_cast<int>(wall.length / kPlaquePitch);
  for (int i = 0; i < count; ++i) {
    const float x = (i + 0.5f) * wall.length / count;
    // A plaque is 0.33 in radius, so the margin of 0.5 keeps its rim at least 0.17 m from the
    // opening. A skipped plaque still uses up its motif, and the others keep theirs.
    const auto inTheWay = [x](const Opening& opening) { return x > opening.left - 0.5f && x < opening.right + 0.5f; };
    if (std::ranges::any_of(wall.openings, inTheWay)) continue;
    const Motif& motif = kMotifs[(firstMotif + i) % kMotifs.size()];
    MeshKit plaque = wall.pen.At({x, kPlaqueHeight, 0});
    // Rim, disc and picture stand 30, 35 and 40 mm out from the wall. Equal depths would make them
    // flicker.
    plaque.At({}, {-90, 0, 0})
        .Paint(kWood)
        .Cylinder({}, 0.33f, 0.03f, 20)
        .Paint(motif.ground.Lighter(0.35f))
        .Cylinder({}, 0.29f, 0.035f, 20);
    plaque.Picture({0, 0, -0.04f}, Vec2(0.42f), Pictures::Get(motif.picture));
  }
}

// Openings are measured from kShop.minX here and from kShell.minX in the outside view, because the
// inner face begins one wall thickness further east.
void FrontWall(MeshKit& kit) {
  // Seen from inside, the front runs from east to west: it is the outside's layout, mirrored.
  WallSide wall{kit.At(kShop.Min(), {}, {1, 1, -1}), kShop.Width(), ShopFrontOpenings(-kShop.minX)};
  Plaster(wall, ShopCustomization::kFrontBorderSlot, true);
}

void OuterWall(MeshKit& kit, Side side) {
  WallSide wall = InsideOf(kit, kShop, side);
  // Seen from inside, the east wall runs from north to south, so the doorway's distance is taken
  // from maxZ.
  if (side == Side::East) wall.openings = {Doorway(kShop.maxZ - kStorageInnerDoorway.position.z, kDoorwaySize)};
  Plaster(wall, ShopCustomization::kInteriorBorderSlot, true);
  // Each side starts at a different motif, so that the walls do not show the same row of pictures.
  HangPlaques(wall, static_cast<int>(side));
}

// Posters fill the windows of the part that is not yet open.
void Posters(MeshKit& kit, Area block) {
  kit.Slot(kDecorationSlot);
  int count = 0;
  for (const Opening& window : ShopFrontOpenings(0)) {
    // Counted before the test below, so that a window has the same motif whichever block it
    // belongs to. The index does not wrap: kMotifs needs at least as many entries as
    // ShopFrontOpenings returns.
    const Motif& motif = kMotifs[count++];
    if (window.left < block.minX || window.right > block.maxX) continue;
    MeshKit poster = kit.At({window.Center(), block.minZ - 0.04f});
    poster.Paint(motif.ground).Panel({}, window.Size());
    // The disc reaches from -0.8 to 0.44 around the window's middle, which keeps it above the sill
    // and just under the green bar that Glazing puts at 0.48.
    poster.At({0, -0.18f, 0}, {-90, 0, 0}).Paint(motif.ground.Lighter(0.55f)).Cylinder({}, 0.62f, 0.01f, 24);
    poster.Picture({0, -0.18f, -0.02f}, Vec2(0.95f), Pictures::Get(motif.picture));
  }
}

void ExpansionBlock(MeshKit& kit, Area block, int number) {
  // An exact comparison, so blocks on the street must take their minZ from the same value as the
  // shop. Their south side is left out because the shop's front stands there.
  const bool onStreet = block.minZ == kShop.minZ;
  if (onStreet) Posters(kit, block);
  // Only these two sides can face the open shop: it grows away from its south-east corner.
  for (Side side : {Side::South, Side::East}) {
    if (side == Side::South && onStreet) continue;
    WallSide wall = OutsideOf(kit, block, side);
    Plaster(wall, ShopCustomization::kInteriorBorderSlot, false);
    // Steps of 3 through 7 motifs give blocks 1, 2 and 3 the starts 3, 6 and 2, so that neighbours
    // differ.
    HangPlaques(wall, number * 3);
  }
  Floor(kit.Slot(kDecorationSlot).Paint(kCeilingColor), block, kCeiling - 0.02f);
}

void Overhead(MeshKit& kit, Area area) {
  Ceiling(kit.Paint(kCeilingColor, Finish::Glow), area, kCeiling);
  kit.Paint(kCeilingColor.Darker(0.06f), Finish::Glow);
  // The joints hang 4 mm below the ceiling, since at the same height the two would flicker.
  constexpr float kTile = 1, kJoint = 0.012f, kBelow = kCeiling - 0.004f;
  // Stopping just short of maxX leaves out the joint on the far edge, even if the sums are
  // slightly off. An area from 0 to 3 has joints at 0, 1 and 2, and one that begins at 3 draws its
  // own there.
  for (float x = area.minX; x < area.maxX - kJoint; x += kTile)
    Ceiling(kit, {x - kJoint, x + kJoint, area.minZ, area.maxZ}, kBelow);
  for (float z = area.minZ; z < area.maxZ - kJoint; z += kTile)
    Ceiling(kit, {area.minX, area.maxX, z - kJoint, z + kJoint}, kBelow);
  CeilingLamps(kit, area, kLampSpacing);
}

void DoorMat(MeshKit& kit) {
  const float half = kDoorwaySize.x / 2;
  // Threshold, mat and outline lie at 2, 3 and 6 mm, each above what it covers.
  Floor(kit.Paint(kSteel), {-half, half, -kWallThickness / 2, kWallThickness / 2}, 0.002f);
  const Area mat{-0.9f, 0.9f, 0.3f, 1.3f};
  Floor(kit.Paint(kGreen), mat, 0.003f);
  FloorOutline(kit.Paint(kMint), mat.Grown(-0.07f), 0.035f, 0.006f);
  kit.At(mat.Center(0.006f), {90, 0, 0}).Picture({}, Vec2(0.55f), Pictures::Get("icon/basket"), kMint);
}

// The street side is missing here because BuildShopFront adds it together with the outer doorway.
void AddOuterSolids(Object* shop) {
  const Area shell = kShop.Grown(kWallThickness);
  AddSolid(shop, shell.Min(), {kShop.minX, kCeiling, shell.maxZ});
  AddSolid(shop, {shell.minX, 0, kShop.maxZ}, shell.Max(kCeiling));
  // Turned, so that its X runs along the world's Z.
  Object* east = shop->AddChild("EastWall", kRight * shell.maxX, {0, 270, 0});
  // The child sits at Z 0 of the shop, so the doorway's Z serves unchanged as X. Its own Z points
  // west, and the depth therefore runs from the outer face inwards.
  AddSolidWithDoorway(east, {shell.minZ, shell.maxZ, 0, kWallThickness}, kCeiling, kStorageInnerDoorway.position.z,
                      kDoorwaySize);
}

}  // namespace

void BuildShopInterior(Object* shop, ShopCustomization& look, Premises& premises) {
  look._shopInteriorFloorMeshRenderer = AddScenery(shop, "ShopFloor", [](MeshKit& kit) { Floor(kit, kShop); });
  look._shopInteriorFloorMeshRenderer->drawnFirst = true;
  look._shopInteriorWallMeshRendererExterior = AddScenery(shop, "ShopFrontInside", FrontWall);
  // The three outer walls go into the list first, and the expansion blocks follow further down.
  for (Side side : {Side::East, Side::North, Side::West}) {
    look._shopInteriorWallMeshRenderers.emplace_back(
        AddScenery(shop, "ShopWall", [side](MeshKit& kit) { OuterWall(kit, side); }));
  }
  AddScenery(shop, "ShopCeiling", [](MeshKit& kit) {
    Overhead(kit, kStartingShop);
    for (Area area : kShopExpansions) Overhead(kit, area);
  })->drawnFirst = true;
  AddScenery(shop, "DoorMat", DoorMat, kDoorway);
  AddOuterSolids(shop);

  for (Area area : kShopExpansions) {
    // Numbers start at 1 and follow the order of kShopExpansions. Reordering that list renames the
    // sections and moves the motifs, so the number has to be taken before the block is pushed.
    const int number = static_cast<int>(premises.shopExpansionWalls.size()) + 1;
    MeshRenderer* block =
        AddScenery(shop, "ShopExpansionWall", [=](MeshKit& kit) { ExpansionBlock(kit, area, number); });
    // The solid belongs to the same object as the block's mesh, and that object is what the
    // premises hold, so switching it off opens the way as well.
    AddSolid(block->Owner(), area.Min(), area.Max(kCeiling));
    look._shopInteriorWallMeshRenderers.emplace_back(block);
    premises.shopExpansionWalls.push_back({block->Owner()});
    shop->AddChild(fmt::format("ShopSection{}", number), area.Center());
  }
}

}  // namespace Tillory::Quornfield
