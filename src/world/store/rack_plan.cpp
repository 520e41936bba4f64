#include "world/store/rack_plan.h"

#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {

RackFace FaceOf(RackKey key) {
  const bool round = key.variation == VariationType::Round;
  const bool display = key.variation == VariationType::DisplaySingle || key.variation == VariationType::DisplayDouble;
  switch (key.type) {
    case RackType::VegetableRack:
      return ProduceFace(key.design, round ? 1 : 2);
    case RackType::Fridge:
      return display ? OpenChillerFace() : FridgeFace();
    case RackType::Freezer:
      return FreezerFace(key.design);
    case RackType::Deli:
      return DeliFace();
    default:
      return round ? RoundShelvingFace() : ShelvingFace(key.design);
  }
}

std::vector<RackSide> SidesOf(RackKey key, Vec3 size) {
  const Vec3 half = size / 2.0f;
  switch (key.variation) {
    case VariationType::Double:
      // What has doors or a service side stands in a row; the rest back to back, as an island.
      if (key.type == RackType::Fridge || key.type == RackType::Deli) {
        return {{"Left", {-half.x, 0, 0}}, {"Right", {half.x, 0, 0}}};
      }
      [[fallthrough]];
    case VariationType::DisplayDouble:
      return {{"Left", {0, 0, -half.z}}, {"Right", {0, 0, half.z}, 180}};
    case VariationType::Corner:
      return {{"Left", {-half.z, 0, half.x}}, {"Right", {half.x, 0, -half.z}, 90}};
    case VariationType::Round: {
      const float out = kBayPitch / 2 + half.z;
      return {
          {"Front", {0, 0, -out}}, {"Left", {-out, 0, 0}, 90}, {"Back", {0, 0, out}, 180}, {"Right", {out, 0, 0}, 270}};
    }
    default:
      return {{}};
  }
}

// The square that the two faces of a corner rack leave between them.
Bounds CornerBlock(const RackFace& face) {
  const Vec3 half = face.size / 2.0f;
  return {{half.x - half.z, 0, half.x - half.z}, {half.x + half.z, face.body.back().max.y, half.x + half.z}};
}

void RackModel(MeshKit& kit, RackKey key, const RackPlan& plan) {
  if (plan.face.model) {
    // A mesh of its own, or the shading of one side would fall on the others again.
    const MeshPtr face = MakeMesh(plan.face.model);
    for (const RackSide& side : plan.sides) kit.At(side.position, {0, side.yaw, 0}).Add(face);
  }
  const bool produce = key.type == RackType::VegetableRack;
  if (key.variation == VariationType::Round) (produce ? ParasolModel : RoundShelvingModel)(kit);
  for (const Bounds& block : plan.sharedBody) {
    MeshKit pen = kit.At(Flat(block.Center()));
    CornerPlanterModel(pen, block.Size(), produce ? Palette::kDarkWood : Palette::kSnow);
  }
}

}  // namespace

RackPlan PlanRack(RackKey key) {
  RackPlan plan{.face = FaceOf(key)};
  plan.sides = SidesOf(key, plan.face.size);
  if (key.variation == VariationType::Corner) plan.sharedBody = {CornerBlock(plan.face)};
  plan.mesh = MakeMesh([key, plan](MeshKit& kit) { RackModel(kit, key, plan); });
  return plan;
}

}  // namespace Tillory::Quornfield
