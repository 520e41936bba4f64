/*
 * Turns packings and catalogue entries into box templates. RegisterBoxTemplates pairs a build
 * function with an address through File, and stores the returned record in the manager's tables.
 * The build functions go through AddBox, which puts the parts common to boxes and crates on the
 * root. Goods and batteries pass through AddStockBox, which sizes the box from its Packing and
 * adds the contents and, on cartons, the flaps. A box made without a picture can get one later,
 * when OnContentSet swaps its mesh.
 */
#include "world/store/box_templates.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/layers.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "player/battery_box.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/product_box.h"
#include "store/rack_box.h"
#include "world/store/box_models.h"
#include "world/store/packing.h"

namespace Tillory::Quornfield {
namespace {

constexpr Vec3 kCrateSize{0.6f, 0.42f, 0.44f};
constexpr float kLowestCarton = 0.17f;

template <class T>
T* AddBox(Object* root, OrderType type, Vec3 size, BoxModel model, const std::string& picture = {}) {
  root->SetLayer(Layers::kResting);
  T* box = root->Add<T>();
  box->interactionType = InteractionType::Box;
  box->isPickable = true;
  box->boxType = type;
  box->collide = root->Add<BoxCollider>(size);
  box->rb = root->Add<RigidBody>();
  // Deliveries fall from high up, and should stay where they land.
  box->rb->SetDamping(0.35f, 0.7f);
  box->mesh = root->Add<MeshRenderer>(model(size, picture), ContactShadow::Square);
  box->outline = root->Add<Outline>();
  box->outline->renderers = {box->mesh};
  // Size and model are copied into the handler, so the box can be modelled again with a new
  // picture after this call has returned.
  box->OnContentSet.Add(box, [box, size, model](const std::string& shown) { box->mesh->SetMesh(model(size, shown)); });
  return box;
}

template <class T>
T* AddStockBox(Object* root, OrderType type, const Packing& packing, const std::string& picture = {}) {
  const bool isTray = packing.rackType == RackType::VegetableRack;
  // The shrunken bay plus a wall on either side: 0.69 * 0.72 + 0.024 makes a stock box about 0.521
  // wide, and 0.47 gives a depth of 0.362.
  Vec3 size = Vec3(kBayWidth, packing.height, kBayDepth) * kBoxedScale + 2 * kBoxWall;
  // A packing 0.2 high comes to 0.168 and is raised to 0.17, while one of 0.22 comes to 0.182 and
  // stays. Trays keep their computed height.
  if (!isTray) size.y = std::max(size.y, kLowestCarton);

  T* box = AddBox<T>(root, type, size, isTray ? TrayMesh : CartonMesh, picture);
  box->isClosable = !isTray;
  box->isOpen = isTray;
  // The model is centred on the root, so the inner floor lies half a height down and one wall up.
  // For a carton 0.17 high that is -0.073.
  box->contents = root->AddChild("Contents", kUp * (kBoxWall - size.y / 2));
  box->contents->SetLocalScale(kBoxedScale);
  // What went in last comes out first.
  box->itemPosition = packing.Slots();
  std::ranges::reverse(box->itemPosition);
  if (!isTray) {
    box->anim = root->Add<Animator>();
    for (MeshRenderer* flap : AddFlaps(root, size, box->anim)) {
      box->leaves.emplace_back(flap);
      box->outline->renderers.emplace_back(flap);
    }
  }
  box->ApplyHoldingLayer(Layers::kResting);
  return box;
}

void BuildProductBox(Object* root, const Packing& packing) {
  auto* box = AddStockBox<ProductBox>(root, OrderType::Product, packing);
  box->OnContentSet.Add(box,
                        [box](const std::string&) { box->Owner()->name = fmt::format("{}Box", EnumName(box->type)); });
}

void BuildBatteryBox(Object* root) {
  const Battery& battery = ProductCatalogue().battery;
  AddStockBox<BatteryBox>(root, OrderType::Battery, PackingOf(battery.storageType), battery.icon);
}

void BuildRackCrate(Object* root) { AddBox<RackBox>(root, OrderType::Furniture, kCrateSize, CrateMesh); }

void BuildCounterCrate(Object* root) {
  // The last counter in the catalogue supplies the picture, so the list must hold at least one.
  const std::string& picture = ShopCatalogue().shop.cashCounters.back().icon;
  AddBox<CashCounterBox>(root, OrderType::Furniture, kCrateSize, CrateMesh, picture)->furnitureType =
      FurnitureType::CashCounter;
}

void BuildEquipmentCrate(Object* root, const SpecialFurniture& equipment) {
  AddBox<ElectronicEquipmentsBox>(root, OrderType::ElectronicEquipments, kCrateSize, CrateMesh, equipment.icon)
      ->SetBox(equipment);
}

// The returned record carries the address that the recipe was filed under, which ties the
// manager's tables to the templates. Products, equipment and the named crates share the "box/"
// prefix, so their kinds must differ from one another.
BoxSpawnData File(std::string_view kind, Template recipe) {
  BoxSpawnData record{fmt::format("box/{}", kind)};
  Templates::Register(record.address, std::move(recipe));
  return record;
}

}  // namespace

// Product and electronic entries are appended, so a second call on the same manager would list
// them twice.
void RegisterBoxTemplates(BoxManager* manager) {
  for (const Packing& packing : Packings()) {
    // The battery packing is the one Storage row. Its box has a class of its own and is filed
    // below.
    if (packing.rackType == RackType::Storage) continue;
    const Template recipe{"ProductBox", [packing](Object* root) { BuildProductBox(root, packing); }};
    manager->productBoxes.push_back({File(EnumName(packing.storageType), recipe), packing.storageType});
  }
  manager->batteryBox = {File("Battery", {"BatteryBox", BuildBatteryBox})};
  manager->furnitureBoxes = {{File("Rack", {"RackCrate", BuildRackCrate}), FurnitureType::Rack},
                             {File("Counter", {"CounterCrate", BuildCounterCrate}), FurnitureType::CashCounter}};
  for (const SpecialFurniture& equipment : ShopCatalogue().shop.specialFurnitures) {
    const std::string_view kind = EnumName(equipment.electronicEquipmentType);
    const Template recipe{fmt::format("{}Crate", kind),
                          [equipment](Object* root) { BuildEquipmentCrate(root, equipment); }};
    manager->electronicBoxes.push_back({File(kind, recipe), equipment.electronicEquipmentType});
  }
}

}  // namespace Tillory::Quornfield
