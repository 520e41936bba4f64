// The stand of a piece of powered equipment.
#pragma once

#include "core/electronic_equipment_type.h"
#include "store/shop_asset.h"

namespace Tillory::Quornfield {

class Trolley;

class ElectronicStand : public ShopAsset {
 public:
  ElectronicEquipmentType electronicEquipmentType = ElectronicEquipmentType::Trolley;

  void ApplyHoldingLayer(int layer) override;
  Task<Box*> CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) override;
  // Passes the build tint on to whatever is parked here.
  virtual void UpdateMaterial(const MaterialPtr& /*material*/) {}
};

// Null for a stand of another kind.
Trolley* TrolleyOf(ElectronicStand* stand);

}  // namespace Tillory::Quornfield
