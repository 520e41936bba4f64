#include "world/store/product_templates.h"

#include "core/catalogue.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "world/models/mesh_kit.h"
#include "world/models/product_models.h"
#include "world/store/packing.h"

namespace Tillory::Quornfield {
namespace {

// Goods are shown larger than life, so that a shelf looks full, but an apple must not become a melon.
constexpr float kMostGrowth = 1.6f;

// The width of the circle that it sweeps when it is turned.
float TurningWidth(const Mesh& mesh) {
  float radius = 0;
  for (const MeshPart& part : mesh.Shape().parts) {
    for (const MeshVertex& vertex : part.vertices) radius = std::max(radius, glm::length(Flat(vertex.position)));
  }
  return 2 * radius;
}

float ScaleToFit(ItemType type, const Packing& packing) {
  Vec3 size = ProductSize(type);
  // Loose produce lies any way round.
  if (packing.rackType == RackType::VegetableRack) size.x = size.z = TurningWidth(*ProductMesh(type));
  const Vec3 room = packing.Cell() / size;
  return std::min({room.x, room.y, room.z, kMostGrowth});
}

MeshPtr ShelvedMesh(const Item& item) {
  return MakeMesh([type = item.itemType, packing = PackingOf(item.storageType)](MeshKit& kit) {
    kit.At({}, {}, Vec3(ScaleToFit(type, packing))).Add(ProductMesh(type));
  });
}

}  // namespace

void RegisterProductTemplates() {
  for (const Item& item : ProductCatalogue().items) {
    Templates::Register(item.templateLabel,
                        {std::string(EnumName(item.itemType)),
                         [mesh = ShelvedMesh(item)](Object* root) { root->Add<MeshRenderer>(mesh); }});
  }
}

}  // namespace Tillory::Quornfield
