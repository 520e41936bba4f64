#include "store/electronic_stand.h"

#include "core/layers.h"
#include "engine/render/mesh_renderer.h"
#include "player/trolley_stand.h"
#include "store/box_manager.h"
#include "store/electronic_equipments_box.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {

Trolley* TrolleyOf(ElectronicStand* stand) {
  auto* trolleyStand = dynamic_cast<TrolleyStand*>(stand);
  return trolleyStand ? trolleyStand->GetTrolley() : nullptr;
}

void ElectronicStand::ApplyHoldingLayer(int layer) {
  ShopAsset::ApplyHoldingLayer(layer);
  mesh->Owner()->SetLayer(Layers::HeldOrResting(layer));
}

Task<Box*> ElectronicStand::CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) {
  if (!isNewAsset) co_return nullptr;
  // A stand is registered as soon as it is unpacked: destroyed while listed, it would stop every save of the racks.
  RackManager::Instance()->RemoveSpecialFurniture(this);
  co_return BringToHands(
      co_await BoxManager::Instance()->CreateAndReturnImmediateBox(electronicEquipmentType, startPos, startRot));
}

}  // namespace Tillory::Quornfield
