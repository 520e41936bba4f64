/*
 * Moves furniture between standing in the shop and being held in build mode. Picking up and
 * dropping each replace the running animations on the root and raise the build event, which every
 * enabled asset hears and passes to its interact part.
 */
#include "store/shop_asset.h"

#include "core/layers.h"
#include "engine/tween/tween.h"
#include "player/furniture_interact.h"
#include "player/interaction_system.h"
#include "store/box.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kSettleSeconds = 0.36f;
}

void ShopAsset::OnEnable() {
  Listen(InteractionSystem::Instance()->OnFurnitureBuildHandler,
         [this](ShopInteractArea area, bool building) { interact->OnFurnitureBuilding(area, building); });
}

void ShopAsset::OnWorldPress() { InteractionSystem::Instance()->RackMouseDown(mainTransform); }

void ShopAsset::OnWorldRelease() { InteractionSystem::Instance()->RackMouseUp(); }

void ShopAsset::PickAsset() {
  interact->isInPlacingMode = true;
  interact->SetEnabled(true);
}

void ShopAsset::PlaceAsset() {
  interact->isInPlacingMode = false;
  interact->SetEnabled(false);
}

void ShopAsset::ApplyHoldingLayer(int layer) {
  Owner()->SetLayer(Layers::HeldOrResting(layer));
  mainTransform->SetLayer(Layers::HeldOrResting(layer));
}

// The base gives no crate; furniture that packs into a box must override this.
Task<Box*> ShopAsset::CancelAsset(bool /*isNewAsset*/, Vec3 /*startPos*/, Vec3 /*startRot*/) { co_return nullptr; }

Box* ShopAsset::BringToHands(Box* crate) const {
  if (crate) crate->Owner()->SetPosition(mainTransform->Position());
  return crate;
}

void ShopAsset::OnBuildAssetPicked(bool isNewBuildAsset) {
  mainTransform->SetLocalPosition({});
  // An animation left from an earlier drop would otherwise keep changing the height and scale set
  // here.
  Tween::StopAll(mainTransform);
  // A new asset starts flat, at height scale 0, and grows to 1; a moved one stands at full height
  // at once.
  mainTransform->SetLocalScale({1, isNewBuildAsset ? 0 : 1, 1});
  if (isNewBuildAsset) Tween::ScaleY(mainTransform, 1, kSettleSeconds);
  InteractionSystem::Instance()->OnFurnitureBuildHandler.Raise(interact->shopInteractArea, true);
}

void ShopAsset::OnBuildAssetDropped() {
  mainTransform->SetParent(nullptr);
  Tween::StopAll(mainTransform);
  // Continues from wherever the growth was stopped: an asset dropped at scale 0.5 still reaches 1.
  Tween::ScaleY(mainTransform, 1, kSettleSeconds);
  // With the parent removed, local height is world height, so the asset settles at 0 in the world.
  Tween::LocalPositionY(mainTransform, 0, kSettleSeconds);
  InteractionSystem::Instance()->OnFurnitureBuildHandler.Raise(interact->shopInteractArea, false);
}

}  // namespace Tillory::Quornfield
