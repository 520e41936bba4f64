// Where the trees, lamps, benches, flags and parked cars stand, and the barriers that end the street.
#include "world/street/builders.h"
#include "world/street/evening_glow.h"
#include "world/street/scenery.h"
#include "world/street/street_props.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;
using namespace Palette;
using namespace StreetProps;

// Rows along the street are placed by z: these two lie on either side of the road, whose barriers
// run from z -6.9 to -2.6. Trees, lamps, benches and the hydrant share the -0.6 row, so check the
// x of all of them before adding one there.
constexpr float kKerbside = -0.6f;
constexpr float kFarKerbside = -8.8f;

// Makes a visible prop that also blocks the way. The solid is the full size of a box standing on
// the prop's origin: for a bench's {1.7, 0.9, 0.6} it spans x -0.85 to 0.85 and z -0.3 to 0.3, up
// to 0.9. AddScenery alone adds no such box.
Object* Place(Object* root, const std::string& name, MeshPtr mesh, Spot spot, Vec3 solid) {
  Object* object = AddScenery(root, name, std::move(mesh), spot)->Owner();
  AddSolid(object, Flat(solid) / -2.0f, solid * Vec3(0.5f, 1, 0.5f), Layers::kObstacle);
  return object;
}

void PlantTrees(Object* root) {
  int count = 0;
  const auto plant = [&](float x, float z) {
    // The counter runs on through all three groups and has already moved on when the yaw below
    // reads it: the first tree is variety 0 at 50 degrees, the fifth variety 0 again at 250.
    // Repeats of a mesh are thus turned by 200 degrees.
    const int variety = count++ % 4;
    // The name must carry the variety, because the mesh is looked up by it.
    const MeshPtr tree = CachedMesh(fmt::format("Tree{}", variety), [variety](MeshKit& kit) { Tree(kit, variety); });
    Place(root, "Tree", tree, {{x, 0, z}, count * 50.0f}, {0.4f, 2.5f, 0.4f});
  };
  for (float x : {-38, -21, -12, 11, 22, 31, 45}) plant(x, kKerbside);
  for (float x : {-30, -15, -1, 14, 29, 42}) plant(x, kFarKerbside);
  for (Vec2 at : {Vec2(18, 17), Vec2(23, 22), Vec2(28.5f, 23), Vec2(34.5f, 20), Vec2(34.8f, 11)}) plant(at.x, at.y);
}

// The glow is a mesh of its own, handed to EveningGlow along with its lamp. HangBunting repeats
// the x of the lamps at -16.5, -4.5 and 6.5, so moving one of those means moving its string too.
void RaiseLamps(Object* root) {
  for (Vec2 at : {Vec2(-16.5f, kKerbside), Vec2(-4.5f, kKerbside), Vec2(6.5f, kKerbside), Vec2(16.5f, kKerbside),
                  Vec2(26.5f, kKerbside), Vec2(-22, kFarKerbside), Vec2(-10, kFarKerbside), Vec2(7, kFarKerbside),
                  Vec2(22, kFarKerbside), Vec2(13.6f, 15.3f)}) {
    const Object* lamp =
        Place(root, "StreetLamp", CachedMesh("StreetLamp", Lamp), {{at.x, 0, at.y}}, {0.25f, kLampHeight, 0.25f});
    EveningGlow::Add(lamp, CachedMesh("StreetLampGlow", LampGlow));
  }
}

void HangBunting(Object* root) {
  // The lamp hook comes to 3.4, where the post in Lamp is at its thinnest, just below the collar.
  constexpr float kHook = kLampHeight - 0.3f, kWallHook = 4.7f;
  const auto hang = [root](Vec3 from, Vec3 to) {
    // The end points are captured by value and say where the string hangs, so no spot is passed.
    AddScenery(root, "Bunting", [=](MeshKit& kit) { Bunting(kit, from, to); });
  };
  const float front = kPavement.maxZ - 0.1f;
  hang({-16.5f, kHook, kKerbside}, {-10, kWallHook, front});
  hang({-4.5f, kHook, kKerbside}, {-10, kWallHook, front});

  hang({6.5f, kHook, kKerbside}, {kYard.maxX, kWallHook - 0.5f, front});
  hang({kYard.minX, kWallHook, 9}, {kYard.maxX, kWallHook - 0.5f, 9});
}

void FurnishYard(Object* root) {
  // The solid's height of 0.56 is the four levels of 0.14 that Pallets stacks.
  for (Spot spot : {Spot{{8.6f, 0, 15.5f}, 0}, Spot{{12.3f, 0, 15.45f}, 6}}) {
    Place(root, "Pallets", CachedMesh("Pallets", Pallets), spot, {1.2f, 0.56f, 0.8f});
  }
  for (Vec3 at : {Vec3(9.55f, 0, 4.5f), Vec3(9.8f, 0, 15.5f)}) {
    Place(root, "TrafficCone", CachedMesh("TrafficCone", TrafficCone), {at}, {0.25f, 0.58f, 0.25f});
  }
}

// Both ends get the same row, 0.2 outside the map and turned by 90 degrees so that the props'
// length runs across the street. Barriers are 1.96 long and stand at least 2.1 apart, which leaves
// narrow gaps. Those on the road stand at its level, the rest at 0.
void CloseStreetEnds(Object* root) {
  for (float x : {kMap.minX - 0.2f, kMap.maxX + 0.2f}) {
    for (float z : {-6.9f, -4.75f, -2.6f})
      AddScenery(root, "Barrier", CachedMesh("Barrier", Barrier), {{x, kRoadLevel, z}, 90});
    for (float z : {-9.6f, -0.3f, 5.7f}) AddScenery(root, "Planter", CachedMesh("Planter", Planter), {{x, 0, z}, 90});
    for (float z : {1.65f, 3.75f}) AddScenery(root, "Barrier", CachedMesh("Barrier", Barrier), {{x, 0, z}, 90});
  }
}

}  // namespace

void BuildStreetFurniture(Object* root) {
  PlantTrees(root);
  RaiseLamps(root);
  HangBunting(root);
  FurnishYard(root);
  CloseStreetEnds(root);
  // The stripe differs from table to table, so each builds its own mesh instead of sharing a
  // cached one.
  for (const auto& [x, stripe] : {std::pair{-18.2f, kCoral}, std::pair{-21.2f, kTeal}, std::pair{12.9f, kYellow}}) {
    Place(root, "CafeTable", MakeMesh([stripe](MeshKit& kit) { CafeTable(kit, stripe); }), {{x, 0, 5.2f}},
          {1.8f, 0.75f, 0.8f});
  }
  // The model faces -Z, so half a turn puts the backrest towards the road.
  for (float x : {-14.2f, 13.6f, 24.2f})
    Place(root, "Bench", CachedMesh("Bench", Bench), {{x, 0, kKerbside}, 180}, {1.7f, 0.9f, 0.6f});
  for (float x : {-14.25f, -11.55f, -8.25f, -5.55f, -2.6f, 15.7f, 20.7f}) {
    Place(root, "Planter", CachedMesh("Planter", Planter), {{x, 0, kPavement.maxZ - 0.3f}}, {1.5f, 0.6f, 0.5f});
  }
  Place(root, "Hydrant", CachedMesh("Hydrant", Hydrant), {{-9.6f, 0, kKerbside}}, {0.35f, 0.75f, 0.35f});
  // Cars are 1.6 wide, so a centre 1.05 from the road's edge leaves 0.25 beside them.
  for (const auto& [x, paint] : {std::pair{-18.0f, kYellow}, std::pair{3.0f, kCoral}, std::pair{18.0f, kTeal}}) {
    const MeshPtr car = MakeMesh([paint](MeshKit& kit) { Car(kit, paint); });
    Place(root, "ParkedCar", car, {{x, kRoadLevel, kRoad.minZ + 1.05f}}, {3.6f, 1.5f, 1.6f});
  }
}

}  // namespace Tillory::Quornfield
