/*
 * Adapts the general stand to one that holds a trolley. Moving the stand hides its collider and
 * gives the parked trolley the held layer and green material; dropping or cancelling goes through
 * Settle, which reverses this.
 */
#include "player/trolley_stand.h"

#include "core/layers.h"
#include "player/interaction_system.h"
#include "player/trolley.h"

namespace Tillory::Quornfield {

Trolley* TrolleyStand::GetTrolley() const {
  return electronicEquipmentType == ElectronicEquipmentType::Trolley ? _trolley.Get() : nullptr;
}

Trolley* TrolleyStand::ParkedTrolley() const {
  Trolley* trolley = GetTrolley();
  // A trolley that is out being pushed is not under mainTransform, so moving the stand leaves its
  // layer and material alone.
  return trolley && trolley->Owner()->IsChildOf(mainTransform) ? trolley : nullptr;
}

void TrolleyStand::BaseInteract(bool status) {
  // With the trolley in hand the base's handling is bypassed, and only a trolley's stand reacts.
  if (!status || !InteractionSystem::Instance()->isTrolleyInHold) return ElectronicStand::BaseInteract(status);
  if (GetTrolley()) Interact(true);
}

void TrolleyStand::PickAsset() {
  ElectronicStand::PickAsset();
  trolleyCollider->SetActive(false);
}

void TrolleyStand::PlaceAsset() {
  ElectronicStand::PlaceAsset();
  trolleyCollider->SetActive(true);
}

void TrolleyStand::ApplyHoldingLayer(int mask) {
  ElectronicStand::ApplyHoldingLayer(mask);
  if (Trolley* trolley = ParkedTrolley()) trolley->ApplyHoldingLayer(mask);
}

void TrolleyStand::UpdateMaterial(const MaterialPtr& material) {
  if (Trolley* trolley = ParkedTrolley()) trolley->UpdateMaterial(material);
}

void TrolleyStand::OnBuildAssetPicked(bool isNewBuildAsset) {
  PickAsset();
  ElectronicStand::OnBuildAssetPicked(isNewBuildAsset);
  ApplyHoldingLayer(Layers::kHeld);
  UpdateMaterial(InteractionSystem::Instance()->RackGreenMat);
}

void TrolleyStand::OnBuildAssetDropped() {
  ElectronicStand::OnBuildAssetDropped();
  Settle();
}

Task<Box*> TrolleyStand::CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) {
  // A newly bought stand has no earlier place to settle in, so the base alone deals with it.
  if (!isNewAsset) Settle();
  return ElectronicStand::CancelAsset(isNewAsset, startPos, startRot);
}

void TrolleyStand::Settle() {
  ApplyHoldingLayer(Layers::kResting);
  UpdateMaterial(InteractionSystem::Instance()->RackMat);
  PlaceAsset();
}

}  // namespace Tillory::Quornfield
