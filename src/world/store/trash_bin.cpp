/*
 * Draws the waste bin with its lid open and sets it at its place in the floor plan as one object,
 * modelled upwards from an origin on the floor. BinModel shapes the mesh, while BuildTrashBin adds
 * the collider, the outline and the TrashBin component, whose dump target lies at the height of
 * the rim.
 */
#include "store/trash_bin.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/store/fixtures.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr Vec3 kSize{1.1f, 1.1f, 0.76f};

void BinModel(MeshKit& kit) {
  constexpr float kWheel = 0.075f, kRim = 0.07f;
  const Vec2 top{kSize.x - 0.06f, kSize.z - 0.06f};
  kit.Paint(kBlue).Taper(kUp * (2 * kWheel), top - 0.14f, top, kSize.y - 2 * kWheel - 0.06f, 0.04f);
  kit.Paint(kInk).Box(kUp * (kSize.y - 0.055f), {top.x - 0.04f, 0.01f, top.y - 0.04f});
  // One half is modelled and then repeated, turned by 180 degrees, which gives four rims and four
  // wheels.
  for (MeshKit side : {kit, kit.At({}, {0, 180, 0})}) {
    side.Paint(kBlue.Lighter(0.15f)).Box({0, kSize.y - 0.05f, (kRim - kSize.z) / 2}, {kSize.x, 0.1f, kRim}, 0.02f);
    // A hair lower than the long rims, 0.098 against 0.1, so that their faces do not coincide and
    // flicker where the corners overlap.
    side.Box({(kSize.x - kRim) / 2, kSize.y - 0.05f, 0}, {kRim, 0.098f, kSize.z - 0.02f}, 0.02f);
    for (const float x : {-0.36f, 0.36f}) {
      side.At({x - 0.025f, kWheel, -0.2f}, {0, 0, -90}).Paint(kInk).Cylinder({}, kWheel, 0.05f, 10);
    }
  }
  // The lid stands open against the wall.
  kit.At({0, kSize.y, kSize.z / 2 - 0.02f}, {12, 0, 0})
      .Paint(kYellow)
      .Box(kUp * 0.33f, {kSize.x, 0.66f, 0.05f}, 0.022f);
  kit.At({0.15f, kSize.y, 0.12f}, {16, 8, 12}).Paint(kCardboard).Box({}, {0.45f, 0.36f, 0.02f});
  // The tilt follows the side, which leans out 0.07 over a height of 0.89, about 4.5 degrees. At
  // this height the side is at z -0.317, so the picture stands 0.005 clear of it.
  kit.At({0, 0.62f, -0.322f}, {-4.5f, 0, 0}).Picture({}, Vec2(0.44f), Pictures::Get("icon/recycle"), kSnow);
  kit.DarkenBelow(0.45f);
}

}  // namespace

void BuildTrashBin() {
  Object* root = Object::Create("TrashBin");
  root->SetPose(FloorPlan::kTrashBin.position, FloorPlan::kTrashBin.Rotation());
  root->SetLayer(Layers::kFixture);
  // Up to the top of the lid, which catches a throw that is a little long.
  const Vec3 reach = kSize + kUp * 0.6f;
  root->Add<BoxCollider>(reach, kUp * (reach.y / 2));
  root->Add<MeshRenderer>(MakeMesh(BinModel), ContactShadow::Square)->isScenery = true;

  auto* bin = root->Add<TrashBin>();
  bin->interactionType = InteractionType::TrashBin;
  bin->outline = root->Add<Outline>();
  bin->dumpTarget = root->AddChild("DumpTarget", kUp * kSize.y);
}

}  // namespace Tillory::Quornfield
