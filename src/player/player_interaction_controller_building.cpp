// Carrying furniture to its place.
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "hub/ui_manager.h"
#include "player/furniture_interact.h"
#include "player/interaction_system.h"
#include "player/per_frame.h"
#include "player/player_interaction_controller.h"
#include "store/box.h"
#include "store/box_manager.h"
#include "store/electronic_stand.h"
#include "store/rack.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

// What is being placed hangs far ahead of a level gaze, and comes nearer as the player looks down.
constexpr float kFarthestReach = 5;
constexpr float kNearestReach = 1.5f;
constexpr float kNearestReachPitch = 45;

constexpr float kQuarterTurn = 90;
constexpr float kTurnSharePerFrame = 0.1f;
constexpr float kSoldShrinkSeconds = 0.5f;

void Paint(ShopAsset* furniture, const MaterialPtr& material) {
  furniture->mesh->SetMaterial(material);
  if (auto* stand = dynamic_cast<ElectronicStand*>(furniture)) stand->UpdateMaterial(material);
}

}  // namespace

Vec3 PlayerInteractionController::SnapPosition(Vec3 position, float grid) {
  return glm::roundEven(position / grid) * grid;
}

bool PlayerInteractionController::IsBehindWall(Vec3 point) const {
  const Vec3 way = Flat(point - Owner()->Position());
  return Physics::Raycast({CamRoot->Position(), Normalized(way)}, glm::length(way), LayerMask::Of({Layers::kWall}),
                          Triggers::Ignore)
      .has_value();
}

void PlayerInteractionController::LateUpdate() {
  if (buildassetTransform) {
    TurnPlacedThing(buildassetTransform);
  } else if (boxTrans) {
    TurnPlacedThing(boxTrans->Owner());
    RestBoxOnSurface();
  }
}

// It keeps its heading in the world while the player turns.
void PlayerInteractionController::TurnPlacedThing(Object* thing) {
  Vec3 hold = AssetBuildHolder->LocalPosition();
  hold.z = Lerp(kFarthestReach, kNearestReach, DeltaAngle(0, CamRoot->LocalEuler().x) / kNearestReachPitch);
  AssetBuildHolder->SetLocalPosition(hold);

  // A tenth of the turn left in each sixtieth of a second: a tenth per frame turned it faster the higher the frame
  // rate.
  const float turn = rotChangeVal * ShareThisFrame(kTurnSharePerFrame);
  buildassetYRotation += turn;
  rotChangeVal -= turn;
  const Vec3 angles = thing->EulerAngles();
  thing->SetEulerAngles({angles.x, buildassetYRotation, angles.z});
}

void PlayerInteractionController::OnRackRotated(float angleChange) { rotChangeVal += angleChange; }

// The crate answers by handing its furniture to InteractionSystem::PickUpClicked.
void PlayerInteractionController::UnpackFurniture(Box* crate) {
  if (boxTrans) EndBoxPlacement();
  ForgetView();
  interactionSystem->isBoxInHold = false;
  interactionSystem->isBuildAssetInHold = true;
  BoxHolder->SetActive(false);
  isNewBuildAsset = true;
  crate->OnBoxOpenClose();
}

void PlayerInteractionController::OnUnpackFailed() {
  interactionSystem->isBuildAssetInHold = false;
  interactionSystem->isBoxInHold = true;
  BoxHolder->SetActive(true);
  isNewBuildAsset = false;
  UIManager::Instance()->CloseStoreBuildPanel(true);
}

void PlayerInteractionController::TakeFurniture(ShopAsset* asset) {
  interactionSystem->isBuildAssetInHold = true;
  // Until its placement check has had a look.
  interactionSystem->isRackColliding = true;
  BoxHolder->SetLayer(Layers::kHeld);
  buildassetTransform = asset->mainTransform;
  buildassetTransform->SetParent(AssetBuildHolder);
  buildAssetStartPos = buildassetTransform->Position();
  buildAssetStartRot = buildassetTransform->EulerAngles();
  buildassetYRotation = RoundToInt(buildAssetStartRot.y / kQuarterTurn) * kQuarterTurn;
  // Paid for, so on file until it is set down: a new piece as its crate, a placed one where it stood.
  if (isNewBuildAsset) {
    BoxManager::Instance()->KeepOnFileAsCrate(asset, buildAssetStartPos);
  } else {
    RackManager::Instance()->KeepOnFileAt(buildassetTransform, buildAssetStartPos, Euler(buildAssetStartRot));
  }

  Paint(asset, interactionSystem->RackGreenMat);
  for (Rack* rack : buildassetTransform->GetAllInChildren<Rack>()) {
    racksInHold.emplace_back(rack);
    rack->PickAsset();
    rack->ApplyHoldingLayer(Layers::kHeld);
  }
  asset->OnBuildAssetPicked(isNewBuildAsset);
}

void PlayerInteractionController::OnRackCollision(bool collided) {
  if (!buildassetTransform) return;
  Paint(InteractionPicked.As<ShopAsset>(), collided ? interactionSystem->RackRedMat : interactionSystem->RackGreenMat);
}

void PlayerInteractionController::SetFurnitureDown(ShopAsset* asset) {
  if (isNewBuildAsset) asset->AddData();
  BoxManager::Instance()->ForgetCrate(asset);
  RackManager::Instance()->ForgetMove(asset->mainTransform);
  asset->OnBuildAssetDropped();
  SettleFurniture(asset);
  EndBuilding();
}

void PlayerInteractionController::SettleFurniture(ShopAsset* asset) {
  Paint(asset, interactionSystem->RackMat);
  for (const auto& rack : racksInHold) {
    rack->PlaceAsset();
    rack->ApplyHoldingLayer(Layers::kDefault);
  }
}

void PlayerInteractionController::EndBuilding() {
  interactionSystem->isBuildAssetInHold = false;
  interactionSystem->InteractionPicked = nullptr;
  InteractionPicked = nullptr;
  BoxHolder->SetLayer(Layers::kIgnoreRaycast);
  buildassetTransform = nullptr;
  racksInHold.clear();
  // A turn still under way carries over to the next piece taken.
  buildassetYRotation = 0;
  isNewBuildAsset = false;
  ClearInteraction();
}

void PlayerInteractionController::OnCancelAssetBuild() {
  auto* asset = InteractionPicked.As<ShopAsset>();
  if (!asset) return;
  const bool isNew = isNewBuildAsset;
  if (!isNew) ReturnFurniture(asset);
  EndBuilding();
  interactionSystem->OnFurnitureBuildHandler.Raise(asset->interact->shopInteractArea, false);
  StartAsync(FinishCancel(asset, isNew));
}

void PlayerInteractionController::ReturnFurniture(ShopAsset* asset) {
  Object* root = asset->mainTransform;
  root->SetParent(nullptr);
  Tween::StopAll(root);
  // The save that follows a pause must find it in its place.
  if (isGamePause) {
    root->SetPose(buildAssetStartPos, Euler(buildAssetStartRot));
    RackManager::Instance()->ForgetMove(root);
  } else {
    Tween::Position(root, buildAssetStartPos, PickupSpeedTime).OnComplete(root, [root] {
      RackManager::Instance()->ForgetMove(root);
    });
    Tween::Rotation(root, Euler(buildAssetStartRot), PickupSpeedTime);
  }
  SettleFurniture(asset);
}

// A new piece goes back into a crate, and that into the hands.
Routine PlayerInteractionController::FinishCancel(Ref<ShopAsset> asset, bool isNew) {
  // A pause saves at once, and no frame passes until the game is back: the crate may come only after the resume.
  const bool cancelledByPause = isGamePause;
  Box* crate = co_await asset->CancelAsset(isNew, buildAssetStartPos, buildAssetStartRot);
  if (!crate) co_return;
  BoxManager::Instance()->ForgetCrate(asset);
  asset->mainTransform->Destroy();
  interactionSystem->InteractionInView = crate;
  interactionSystem->PickUpClicked();
  if (!cancelledByPause) co_return;
  // That save may have been made before this crate existed, and the piece was paid for.
  Tween::CompleteAll(crate->Owner());
  RackManager::Instance()->SaveRack(false, false);
}

void PlayerInteractionController::OnRackInteractionDelete() {
  auto* rack = InteractionPicked.As<Rack>();
  if (!rack) return;
  Object* root = rack->mainTransform;
  RackManager::Instance()->DeleteRackData(root);
  BoxManager::Instance()->ForgetCrate(rack);
  RackManager::Instance()->ForgetMove(root);
  EndBuilding();
  root->SetParent(nullptr);
  rack->interact->SetEnabled(false);
  Tween::Scale(root, 0.0f, kSoldShrinkSeconds).OnComplete(root, [root] { root->Destroy(); });
  interactionSystem->OnFurnitureBuildHandler.Raise(rack->interact->shopInteractArea, false);
}

}  // namespace Tillory::Quornfield
