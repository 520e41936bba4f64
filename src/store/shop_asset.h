// Base of all furniture that the player can place, move and pack away. It answers the hands' build mode.
#pragma once

#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "player/interactable.h"

namespace Tillory::Quornfield {

class Box;
class FurnitureInteract;

class ShopAsset : public Interactable {
 public:
  // The root of the placed object. The sides of a composite rack share one.
  Ref<Object> mainTransform;
  // Tinted during build mode.
  Ref<MeshRenderer> mesh;
  Ref<FurnitureInteract> interact;

  virtual void PickAsset();
  virtual void PlaceAsset();
  // Any layer but the held one means standing in the world.
  virtual void ApplyHoldingLayer(int layer);
  // A new asset goes back into a box, which is the result. One that stood in the shop gives none.
  virtual Task<Box*> CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot);
  virtual void OnBuildAssetPicked(bool isNewBuildAsset);
  virtual void OnBuildAssetDropped();
  // Enters a newly placed asset into the saved layout.
  virtual void AddData() {}

 protected:
  void OnEnable() override;
  void OnWorldPress() override;
  void OnWorldRelease() override;

  // Moves the crate of a cancelled asset to where the player is holding the asset.
  Box* BringToHands(Box* crate) const;
};

}  // namespace Tillory::Quornfield
