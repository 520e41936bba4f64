/*
 * Turns the list of rack kinds into a picture, a template and a table row for each.
 * RegisterRackTemplates walks the list in order, and Register plans the rack, then files its
 * picture and its template under one label. The row carries that label as its reference, which
 * ties the three together. Planning happens once per kind; the template's callback only builds
 * objects from the finished plan.
 */
#include "world/store/rack_templates.h"

#include "engine/render/mesh_icon.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "store/rack_manager.h"
#include "world/store/rack_parts.h"

namespace Tillory::Quornfield {
namespace {

using enum RackType;
using enum VariationType;
using enum DesignType;

// `name` only views its text, which is fine for the literals below; Register copies it into a
// string for the template.
struct RackKind {
  std::string_view name;
  RackKey key;
};

// A new shop starts with entries 0, 2 and 7.
constexpr RackKind kRacks[] = {
    {"Single Dry Rack", {DryRack, Single, Default}},
    {"Double Dry Rack", {DryRack, Double, Default}},
    {"Single Fruit Rack", {VegetableRack, Single, Default}},
    {"Double Fruit Rack", {VegetableRack, Double, Default}},
    {"Single Fridge", {Fridge, Single, Default}},
    {"Double Fridge", {Fridge, Double, Default}},
    {"Single Freezer", {Freezer, Single, Default}},
    {"Storage Rack Double", {Storage, Double, Default}},
    {"Storage Rack Single", {Storage, Single, Default}},
    {"Single Deli", {Deli, Single, Default}},
    {"Double Deli", {Deli, Double, Default}},
    {"Double Steel Freezer", {Freezer, Double, Steel}},
    {"Single Wood Dry Rack", {DryRack, Single, Wood}},
    {"Double Wood Dry Rack", {DryRack, Double, Wood}},
    {"Single Steel Dry Rack", {DryRack, Single, Steel}},
    {"Double Steel Dry Rack", {DryRack, Double, Steel}},
    {"Corner Dry Rack", {DryRack, Corner, Default}},
    {"Round Dry Rack", {DryRack, Round, Wood}},
    {"Single Plastic Fruit Rack", {VegetableRack, Single, Plastic}},
    {"Double Plastic Fruit Rack", {VegetableRack, Double, Plastic}},
    {"Corner Fruit Rack", {VegetableRack, Corner, Wood}},
    {"Round Fruit Rack", {VegetableRack, Round, Wood}},
    {"Single Display Fridge", {Fridge, DisplaySingle, Default}},
    {"Double Display Fridge", {Fridge, DisplayDouble, Default}},
};

constexpr int kIconSize = 192;

void RegisterIcon(const std::string& label, RackKey key, MeshPtr mesh) {
  // An island is turned further, to show that it has two sides.
  const IconView view{.yaw = key.variation == Corner ? 35.0f : key.variation == Single ? -25.0f : -42.0f};
  // The callback holds its own mesh pointer, since it may run after this function has returned.
  Pictures::Register(label, kIconSize, kIconSize,
                     [mesh = std::move(mesh), view] { return RenderIcon(*mesh, kIconSize, view); });
}

// The label consists of type, variation and design, so two entries of kRacks must not agree in all
// three, or they would be filed under the same label.
RacksData Register(const RackKind& kind) {
  const RackKey key = kind.key;
  const std::string label =
      fmt::format("rack/{}_{}_{}", EnumName(key.type), EnumName(key.variation), EnumName(key.design));
  // A storage rack needs only the mesh from its plan. The faces and sides stay empty, and
  // BuildStorageRack is not given the plan at all.
  const RackPlan plan = key.type == Storage ? RackPlan{.mesh = StorageRackMesh(key.variation)} : PlanRack(key);

  RegisterIcon(label, key, plan.mesh);
  Templates::Register(label, {std::string(kind.name), [key, plan](Object* root) {
                                // This has to come before the build, as BuildSalesRack puts the
                                // root's name in front of the names of its sides: "Corner Dry
                                // Rack" becomes "CornerDryRack", and its sides "CornerDryRackLeft"
                                // and "CornerDryRackRight".
                                std::erase(root->name, ' ');
                                key.type == Storage ? BuildStorageRack(root, key) : BuildSalesRack(root, key, plan);
                              }});
  return {.rackType = key.type, .variationType = key.variation, .designType = key.design, .reference = label};
}

}  // namespace

std::vector<RacksData> RegisterRackTemplates() {
  std::vector<RacksData> table;
  // Rows keep the order of kRacks, so an entry's place in the list is also its index in the table.
  for (const RackKind& kind : kRacks) table.push_back(Register(kind));
  return table;
}

}  // namespace Tillory::Quornfield
