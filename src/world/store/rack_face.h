// The faces that sales racks are put together from. Each looks towards -Z and stands on the middle of its floor.
#pragma once

#include <vector>

#include "core/rack_type.h"
#include "world/models/mesh_kit.h"
#include "world/store/packing.h"

namespace Tillory::Quornfield {

// From the middle of one bay to that of the next.
inline constexpr float kBayPitch = kBayWidth + 0.03f;

// One shelf in each bay.
struct RackTier {
  // The middle of the surface that the goods stand on, which leans towards the customer by `tilt` degrees.
  float height = 0;
  float z = 0;
  float tilt = 0;
  // The free space above it.
  float clearance = 0;
  // The middle of the price tag.
  float tagHeight = 0;
  float tagZ = 0;
};

struct RackFace {
  int bays = 2;
  Vec3 size;
  std::vector<RackTier> tiers;
  // What people walk into. The tags stick out of it, so that they can be aimed at.
  std::vector<Bounds> body;
  MeshRecipe model;

  float BayX(int bay) const { return (bay - (bays - 1) / 2.0f) * kBayPitch; }
};

RackFace ShelvingFace(DesignType design);
RackFace ProduceFace(DesignType design, int bays);
RackFace FridgeFace();
RackFace OpenChillerFace();
RackFace FreezerFace(DesignType design);
RackFace DeliFace();

// A quarter of a round stand, without a model of its own, and the stand itself.
RackFace RoundShelvingFace();
void RoundShelvingModel(MeshKit& kit);
// What stands in the middle of a round produce stand.
void ParasolModel(MeshKit& kit);
// Fills the square between the two faces of a corner rack.
void CornerPlanterModel(MeshKit& kit, Vec3 size, Color color);

}  // namespace Tillory::Quornfield
