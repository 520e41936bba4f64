// Base of sales and storage racks. A composite rack has one of these for each side, under one root.
#pragma once

#include <cstdint>

#include "core/rack_type.h"
#include "store/furniture_asset.h"

namespace Tillory::Quornfield {

class Rack : public FurnitureAsset {
 public:
  // The rack cannot be lifted while anyone is taking from it.
  uint8_t customersOnRack = 0;
  RackType rackType = RackType::VegetableRack;
  DesignType design = DesignType::Default;
  VariationType variationType = VariationType::Single;

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;
  void PickAsset() override;
  void PlaceAsset() override;
  Task<Box*> CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) override;
  void AddData() override;
  // The goods and labels are out of sight while the rack is carried.
  virtual void ToggleItems(bool show) = 0;
};

}  // namespace Tillory::Quornfield
