// The storage room at the back of the yard, with its shutters and the blocks that fill what is not yet bought.
#include "engine/render/texture.h"
#include "world/street/builders.h"
#include "world/street/patterns.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;
using namespace Palette;

// Grown by a wall to the east and north only. The south wall already lies between kYard.maxZ and
// kStorage.minZ, and on the west the room meets the shop, whose own east wall has the inner
// doorway.
constexpr Area kShell{kStorage.minX, kStorage.maxX + kWallThickness, kYard.maxZ, kStorage.maxZ + kWallThickness};
constexpr float kRoofLine = 3.9f;
constexpr Color kCladding = Color::Hex(0x8FBBD0);

void PaintBlocks(Painter& painter) {
  Patterns::Tiles(painter, {3, 6, {Color::Hex(0xFAF3E3)}, Color::Hex(0xE2D9C5), 2, 0.5f, 0.02f});
}
void PaintFloor(Painter& painter) {
  Patterns::Tiles(painter, {2, 2, {Color::Hex(0xB4BFC6)}, Color::Hex(0x9CA8B0), 1.5f});
}
void PaintCladding(Painter& painter) {
  Patterns::Tiles(painter, {6, 1, {kCladding}, kCladding.Darker(0.16f), 6, 0, 0.02f, 0});
}

// Slot 1 is the blockwork.
void Blockwork(WallSide wall, bool betweenCorners) {
  wall.pen.Paint(kWhite).Slot(1);
  wall.Cover(kCeiling, betweenCorners);
  wall.pen.Slot(0).Paint(kBlue.Lighter(0.2f));
  wall.Rail(0, 0.35f, 0.015f);
  wall.pen.Paint(kYellow);
  wall.Rail(0.35f, 0.43f, 0.015f);
  // A pipe along the whole wall. At 0.07 out with a radius of 0.04, it clears the blocks by 3 cm.
  wall.pen.Paint(kRed).Tube({{0, kCeiling - 0.3f, -0.07f}, {wall.length, kCeiling - 0.3f, -0.07f}}, 0.04f);
  // The notice hangs in the middle of the wall, where a doorway might be, so only walls without
  // openings get one.
  if (wall.openings.empty()) {
    MeshKit notice = wall.pen.At({wall.length / 2, 2.6f, 0});
    notice.Paint(kYellow).Box({}, {0.55f, 0.55f, 0.04f}, 0.015f);
    notice.Picture({0, 0, -0.025f}, Vec2(0.4f), Pictures::Get("icon/package"), kSlate);
  }
  wall.ShadeFloor();
  wall.ShadeCeiling(kCeiling);
}

void Inside(MeshKit& kit) {
  for (Side side : kSides) {
    WallSide wall = InsideOf(kit, kStorage, side);
    // Seen from inside, the south wall runs from east to west, so its doorway is measured from
    // maxX. The west wall below runs from south to north and is measured from minZ.
    if (side == Side::South) wall.openings = {Doorway(kStorage.maxX - kStorageDoorway.position.x, kDoorwaySize)};
    if (side == Side::West) {
      wall.openings = {Doorway(kStorageInnerDoorway.position.z - kStorage.minZ, kDoorwaySize)};
      // Only the inner doorway is framed here. The outer one gets its frame in Outside.
      wall.pen.Paint(kSteel);
      wall.Frame(wall.openings.front(), 0.1f);
    }
    Blockwork(wall, true);
  }
  // Slot 2 is the floor's material, which BuildStorageRoom sets under the same number.
  Floor(kit.Slot(2), kStorage);
  kit.Slot(0).Paint(kYellow);
  for (Spot door : {kStorageDoorway, kStorageInnerDoorway}) {
    MeshKit threshold = kit.At(door.position, door.Angles());
    // The room's floor ends at the walls, so this strip fills the depth of the doorway, 2 mm up.
    Floor(threshold, {-kDoorwaySize.x / 2, kDoorwaySize.x / 2, -kWallThickness / 2, kWallThickness / 2}, 0.002f);
  }
  Ceiling(kit.Paint(Color::Hex(0xCFD3D6), Finish::Glow), kStorage, kCeiling);
  CeilingLamps(kit, kStorage, 4);
}

// Slot 1 is the cladding.
void Outside(MeshKit& kit) {
  WallSide front = OutsideOf(kit.Slot(1), kShell, Side::South);
  // Seen from outside, the same wall runs from west to east, so this distance starts at minX.
  front.openings = {Doorway(kStorageDoorway.position.x - kShell.minX, kDoorwaySize)};
  front.Cover(kRoofLine);
  OutsideOf(kit, kShell, Side::East).Cover(kRoofLine);
  front.pen.Slot(0).Paint(kSteel);
  front.Frame(front.openings.front(), 0.1f);
  front.Rail(0, 0.22f, 0.03f);
  front.ShadeFloor();
  FlatRoof(kit, kShell, kRoofLine);
}

// Only the south and west sides are drawn, the ones towards the room's two doorways.
void Block(MeshKit& kit, Area area) {
  Blockwork(OutsideOf(kit, area, Side::South), false);
  Blockwork(OutsideOf(kit, area, Side::West), false);
  Floor(kit.Paint(kSteel), area, kCeiling - 0.02f);
}

Object* AddShutter(Object* room, std::string name, Spot doorway) {
  // Both shutters share one mesh under the cached name, so the model must not depend on the
  // doorway. It captures nothing for that reason.
  const auto model = [](MeshKit& kit) {
    RollerShutter(kit, kDoorwaySize, kSteel);
    for (float yaw : {0, 180})
      kit.At({}, {0, yaw, 0}).Picture({0, 1.2f, -0.05f}, Vec2(0.45f), Pictures::Get("emoji/1f512"));
  };
  Object* shutter = AddScenery(room, std::move(name), CachedMesh("StorageShutter", model), doorway)->Owner();
  // The solid is part of the shutter's object, so switching the shutter off also clears the
  // doorway.
  AddSolid(shutter, {-kDoorwaySize.x / 2, 0, -0.1f}, {kDoorwaySize.x / 2, kDoorwaySize.y, 0.1f});
  AddSign(shutter, "SignStorageLocked", {{0, 1.72f, -0.04f}}, {{1.5f, 0.3f}, kSlate});
  return shutter;
}

void RolledShutter(MeshKit& kit) {
  // The roll has a radius of 0.13 and its centre is 0.14 above the opening, so it hangs 1 cm clear
  // of it. It extends 0.1 past the doorway on either side.
  const float half = kDoorwaySize.x / 2 + 0.1f, height = kDoorwaySize.y + 0.14f;
  kit.Paint(kDarkSteel).Tube({{-half, height, -0.26f}, {half, height, -0.26f}}, 0.13f, 10);
}

void AddDeliverySign(Object* root) {
  const Spot spot{{kDeliveryBay.maxX + 1.1f, 0, kDeliveryBay.maxZ}};
  const auto posts = [](MeshKit& kit) {
    for (float x : {-0.65f, 0.65f}) kit.Paint(kDarkSteel).Cylinder({x, 0, 0.04f}, 0.035f, 2, 8);
  };
  Object* sign = AddScenery(root, "DeliverySign", posts, spot)->Owner();
  // One box around both posts, so nothing on the way can pass between them. It is as tall as the
  // posts, 2 m, and the board ends just below at 1.96.
  AddSolid(sign, {-0.7f, 0, 0}, {0.7f, 2, 0.08f}, Layers::kObstacle);
  AddSign(sign, "SignDeliveries", {{0, 1.75f, 0}}, {{1.7f, 0.42f}, kYellow, kInk});
}

}  // namespace

void BuildStorageRoom(Object* root, Premises& premises) {
  Object* room = root->AddChild("StorageBuilding");
  room->AddChild("StorageRoom", kStorageDoorway.position + kForward * 2.0f);
  const MaterialPtr blockwork = TiledMaterial("street/blockwork", 1.5f, PaintBlocks);
  MeshRenderer* inside = AddScenery(room, "StorageInside", Inside);
  // The numbers have to match the slots that Inside draws into: 1 for the blockwork and 2 for the
  // floor. Slot 0 keeps the painted colours.
  inside->SetMaterial(blockwork, 1);
  inside->SetMaterial(TiledMaterial("street/storage-floor", 3, PaintFloor), 2);
  AddScenery(room, "StorageOutside", Outside)->SetMaterial(TiledMaterial("street/cladding", 1.8f, PaintCladding), 1);
  AddSign(room, "SignStorage", {{kStorageDoorway.position.x, 3.15f, kShell.minZ}}, {{2.2f, 0.55f}, kNavy});
  AddDeliverySign(root);

  // The solids cover the front, east and north, and the last one fills the space from the ceiling
  // up to the roof line. The west has none here, since the shop's east wall stands there.
  AddSolidWithDoorway(room, {kShell.minX, kShell.maxX, kShell.minZ, kStorage.minZ}, kCeiling,
                      kStorageDoorway.position.x, kDoorwaySize);
  AddSolid(room, {kStorage.maxX, 0, kShell.minZ}, kShell.Max(kCeiling));
  AddSolid(room, {kShell.minX, 0, kStorage.maxZ}, kShell.Max(kCeiling));
  AddSolid(room, kShell.Min(kCeiling), kShell.Max(kRoofLine));

  premises.storageLockedContent = {AddShutter(room, "StorageShutter", kStorageDoorway),
                                   AddShutter(room, "StorageInnerShutter", kStorageInnerDoorway)};
  Object* rolled = AddScenery(room, "RolledShutter", RolledShutter, kStorageDoorway)->Owner();
  // The shutters start closed, so the rolled one starts hidden. The locked and unlocked lists are
  // meant to be shown in turn, never together.
  rolled->SetActive(false);
  premises.storageUnlockedContent = {rolled};

  for (Area area : kStorageExpansions) {
    MeshRenderer* block = AddScenery(room, "StorageExpansionWall", [area](MeshKit& kit) { Block(kit, area); });
    // The blocks share the room's blockwork material, so their faces match the walls around them.
    block->SetMaterial(blockwork, 1);
    AddSolid(block->Owner(), area.Min(), area.Max(kCeiling));
    premises.storageExpansionWalls.push_back({block->Owner()});
  }
}

}  // namespace Tillory::Quornfield
