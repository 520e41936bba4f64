/*
 * Checks solids by the volume they enclose, and a joint by where it carries a point. The solids
 * are built moved, turned and mirrored, then measured in full and in coarse detail.
 */
#include "world/models/mesh_kit.h"

#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

using MeshKitTest = EngineTest;

// Right only for a closed shape whose every triangle faces outwards.
float VolumeOf(const Geometry& geometry) {
  // Sums the signed tetrahedra between the origin and each triangle. What lies outside the solid
  // cancels out, so its place does not matter.
  float volume = 0;
  for (const MeshPart& part : geometry.parts) {
    const auto corner = [&](size_t i) { return part.vertices[part.indices[i]].position; };
    for (size_t i = 0; i < part.indices.size(); i += 3)
      volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST_F(MeshKitTest, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
  // The concave solid is an L: 2 * 2 less 1 * 1 leaves 3, and a depth of 2 makes 6.
  const struct {
    const char* name;
    MeshRecipe recipe;
    float volume;
  } kSolids[] = {
      {"box", [](MeshKit& kit) { kit.Box({}, {1, 2, 3}, 0.02f); }, 6},
      {"pyramid", [](MeshKit& kit) { kit.Taper({}, {3, 3}, {0, 0}, 1); }, 3},
      {"cylinder", [](MeshKit& kit) { kit.Cylinder({}, 1, 2, 96, 0.02f); }, 2 * kPi},
      {"sphere", [](MeshKit& kit) { kit.Sphere({}, 1, 96); }, 4 * kPi / 3},
      {"tube", [](MeshKit& kit) { kit.Tube({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}}, 1, 96); }, 2 * kPi},
      {"concave", [](MeshKit& kit) { kit.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 2); }, 6},
  };
  for (const auto& solid : kSolids) {
    const MeshPtr mesh = MakeMesh([&solid](MeshKit& kit) {
      // A mirror reverses the order of a triangle's corners. Left uncorrected, that would make the
      // volume negative.
      MeshKit mirrored = kit.At({3, 4, 5}, {10, 20, 30}).MirroredX();
      solid.recipe(mirrored);
    });
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse}) {
      EXPECT_NEAR(VolumeOf(mesh->Shape(detail)), solid.volume, solid.volume * 0.01f) << solid.name;
    }
  }
}

TEST_F(MeshKitTest, JointsCarryTheMeshFromWhereItWasModelled) {
  Object* body = Object::Create("Body");
  body->SetPose({5, 0, 0}, Euler(0, 90, 0));
  Object* shoulder = body->AddChild("Shoulder", kUp);
  MeshRenderer* skin = AddModel(body, "Skin", nullptr);
  skin->SetJoints({shoulder});
  shoulder->SetLocalEuler({-90, 0, 0});
  std::vector<Mat4> pose;
  skin->Pose(pose);
  // The mesh's origin hangs 1 below the shoulder. The -90 turn swings it to (0, 1, 1) in the body,
  // the body's own turn makes that (1, 1, 0), and its position gives (6, 1, 0).
  EXPECT_LT(glm::distance(Vec3(pose[0] * Vec4(0, 0, 0, 1)), Vec3(6, 1, 0)), 1e-4f) << "the hand is raised ahead";
}

}  // namespace
}  // namespace Tillory::Quornfield
