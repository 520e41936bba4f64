#include "world/models/product_models.h"

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

using ProductModelsTest = EngineTest;

// Shelves space the goods by their stated size, and the triangle budget counts on the distant view being cheap.
TEST_F(ProductModelsTest, EveryProductStandsWithinItsSizeAndIsCheapFromAfar) {
  constexpr float kSlack = 0.006f;
  RegisterProductPictures();
  for (const auto& [type, name] : EnumEntries<ItemType>()) {
    if (type == ItemType::None) continue;
    SCOPED_TRACE(name);
    const MeshPtr mesh = ProductMesh(type);
    const Vec3 reach = ProductSize(type) * Vec3(0.5f, 1, 0.5f) + kSlack;
    const Bounds allowed{{-reach.x, -kSlack, -reach.z}, reach};
    EXPECT_TRUE(allowed.Contains(mesh->Extent().min) && allowed.Contains(mesh->Extent().max));
    EXPECT_LT(mesh->Extent().min.y, kSlack);
    EXPECT_LE(mesh->Shape(MeshDetail::Coarse).TriangleCount(), 60);
  }
}

}  // namespace
}  // namespace Tillory::Quornfield
