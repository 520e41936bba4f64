// The trolley's parking place. A trolley that is parked on it moves and is tinted with it.
#pragma once

#include "store/electronic_stand.h"

namespace Tillory::Quornfield {

class Trolley;

class TrolleyStand : public ElectronicStand {
 public:
  Ref<Trolley> _trolley;
  Ref<Object> trolleyCollider;  // Hidden while the stand is moved.

  // Null for a stand of another kind.
  Trolley* GetTrolley() const;

  using ElectronicStand::BaseInteract;
  void BaseInteract(bool status) override;
  void PickAsset() override;
  void PlaceAsset() override;
  void ApplyHoldingLayer(int mask) override;
  Task<Box*> CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) override;
  void OnBuildAssetPicked(bool isNewBuildAsset) override;
  void OnBuildAssetDropped() override;
  void UpdateMaterial(const MaterialPtr& material) override;

 private:
  Trolley* ParkedTrolley() const;
  void Settle();
};

}  // namespace Tillory::Quornfield
