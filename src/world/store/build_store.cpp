/*
 * Creates the shop, rack and box managers, and fills in their references to the door, the laptop,
 * the player, the cameras and the premises. BuildStore runs the steps in order: product templates,
 * shop manager, racks, boxes, bin. The tagged player and the held camera are looked up by tag and
 * name and used at once, so they must exist before it is called.
 */
#include "world/store/build_store.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "player/first_person_controller.h"
#include "store/box_manager.h"
#include "store/gate.h"
#include "store/rack_manager.h"
#include "store/shop_laptop.h"
#include "store/shop_manager.h"
#include "world/floor_plan.h"
#include "world/store/box_templates.h"
#include "world/store/fixtures.h"
#include "world/store/product_templates.h"
#include "world/store/rack_templates.h"
#include "world/street/premises.h"

namespace Tillory::Quornfield {
namespace {

void BuildShopManager() {
  auto* shop = Object::Create("Shop Manager")->Add<ShopManager>();
  shop->shopGate = BuildShopDoor();
  // BuildLaptop puts two box colliders on its object, one round the laptop and one round the
  // table, so the list takes in both.
  for (Collider* collider : BuildLaptop()->Owner()->GetAll<Collider>()) shop->LaptopInteration.emplace_back(collider);

  shop->playerFPS = Object::FindByTag("Player")->Get<Brackwen::FirstPersonController>();
  shop->virtualCam = shop->playerFPS->Owner()->GetInChildren<VirtualCamera>();
  shop->HoldingCam = Object::FindByName("HeldCamera")->Get<Camera>();

  const Premises& premises = ThePremises();
  // Each set of walls becomes one block in the same order, so block 0 matches expansion 0 of the
  // premises.
  for (const auto& walls : premises.shopExpansionWalls) shop->ShopExpensionBlocks.push_back({walls});
  for (const auto& walls : premises.storageExpansionWalls) shop->StorageRoomExpensionBlocks.push_back({walls});
  shop->StorageRoomLockedContent = premises.storageLockedContent;
  shop->StorageRoomUnLockedContent = premises.storageUnlockedContent;
}

void BuildBoxManager() {
  auto* boxes = Object::Create("Box Manager")->Add<BoxManager>();
  boxes->SpawnPointsHolder = Object::Create("DeliveryPoints");
  for (const Vec3& point : FloorPlan::kDeliveryPoints) boxes->SpawnPointsHolder->AddChild("DeliveryPoint", point);
  RegisterBoxTemplates(boxes);
}

}  // namespace

void BuildStore() {
  RegisterProductTemplates();
  BuildShopManager();
  Object::Create("Rack Manager")->Add<RackManager>()->rackPrefabs = RegisterRackTemplates();
  BuildBoxManager();
  BuildTrashBin();
}

}  // namespace Tillory::Quornfield
