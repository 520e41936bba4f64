// Setting a box down by hand.
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "store/box.h"
#include "store/box_manager.h"

namespace Tillory::Quornfield {
namespace {

// A box in placement is lowered from this height onto whatever is under it, and a little into that.
constexpr float kDropHeight = 3;
// A cast that meets nothing within this distance leaves the box at the height it had.
constexpr float kDropDistance = 100;
constexpr float kRestSink = 0.01f;
constexpr LayerMask kBlocksBox =
    LayerMask::Of({Layers::kShelf, Layers::kResting, Layers::kObstacle, Layers::kWall, Layers::kFixture});

}  // namespace

// Starts placement: from here until EndBoxPlacement clears boxTrans, LateUpdate turns the box and
// rests it on what lies below, as long as no furniture is being placed.
void PlayerInteractionController::OnBoxPlace() {
  boxTrans = InteractionPicked.As<Box>();
  boxTrans->ApplyHoldingLayer(Layers::kBoxInPlacement);
  boxTrans->OnBoxPlacement(true);
  boxTrans->ChangeMaterial(interactionSystem->RackGreenMat);
  boxTrans->Owner()->SetParent(AssetBuildHolder);
  BoxHolder->SetActive(false);
  UIManager::Instance()->ShowStoreBuildPanel(BuildPanelType::Box);
  ClearInteraction();
  // Back by half its depth, so that its front face and not its middle comes to the holder: a box
  // 0.6 deep, centred on its origin, goes to z = -0.3.
  boxTrans->GlideTo({0, 0, -boxTrans->collide->Size().z / 2}, PickupSpeedTime);
}

void PlayerInteractionController::RestBoxOnSurface() {
  Object* box = boxTrans->Owner();
  const BoxCollider& shape = *boxTrans->collide;
  const Vec3 half = shape.Size() / 2.0f;
  // From above the middle of its front face, at a height counted from the floor and not from the box.
  const Vec3 front = box->Rotation() * Vec3{0, 0, half.z};
  const Ray down{Flat(box->Position() + front) + kUp * (front.y + kDropHeight), -kUp};
  const LayerMask surfaces = boxInCollision ? boxCollisionLayerMask : boxLayerMask;
  // Subtracting the distance gives the height of the collider's centre, and subtracting Center().y
  // that of the box's origin. A level box 0.5 high over a floor at 0 starts at 3 and travels 2.75;
  // centred on its origin, it rests at 0.25 - 0.01 = 0.24.
  if (const auto hit = Physics::BoxCast(down, half, box->Rotation(), kDropDistance, surfaces, Triggers::Ignore)) {
    box->SetPosition(Flat(box->Position()) + kUp * (down.origin.y - hit->distance - shape.Center().y - kRestSink));
  }
  const bool blocked = !CanWePlaceBox();
  interactionSystem->isBoxCollidingWall = blocked;
  boxTrans->ChangeMaterial(blocked ? interactionSystem->RackRedMat : interactionSystem->RackGreenMat);
}

void PlayerInteractionController::OnBoxInCollision(bool collide, int layer) {
  boxInCollision = collide;
  boxCollisionLayer = layer;
}

bool PlayerInteractionController::CanWePlaceBox() const {
  // The layer counts only during a contact, so the -1 stored by EndBoxPlacement is not looked up
  // in the mask.
  if (boxInCollision && kBlocksBox.Has(boxCollisionLayer)) return false;
  return !boxTrans || !IsBehindWall(boxTrans->Owner()->Position());
}

void PlayerInteractionController::OnBoxPlaced() {
  if (!boxTrans || !CanWePlaceBox()) return;
  // Kept aside because EndBoxPlacement clears boxTrans.
  Box* box = boxTrans;
  EndBoxPlacement();
  box->Owner()->SetParent(nullptr);
  box->rb->SetConstraints(Constraints::None);
  box->ApplyHoldingLayer(Layers::kResting);
  BoxManager::Instance()->WeHaveChanged();
  PutBoxAway();
}

void PlayerInteractionController::OnBoxCancel() {
  if (!boxTrans) return;
  Box* box = boxTrans;
  EndBoxPlacement();
  Carry(box);
  box->ApplyHoldingLayer(Layers::kHeld);
  box->GlideTo({}, PickupSpeedTime);
  ClearInteraction();
}

// Needs boxTrans to be set, so callers test it first. The glide must stop here, or it would go on
// pulling the box towards its placement pose.
void PlayerInteractionController::EndBoxPlacement() {
  boxTrans->StopGliding();
  boxTrans->ChangeMaterial(interactionSystem->RackMat);
  boxTrans->OnBoxPlacement(false);
  boxTrans = nullptr;
  OnBoxInCollision(false, -1);
  // Unlike EndBuilding, this also drops a turn still under way.
  buildassetYRotation = rotChangeVal = 0;
  interactionSystem->boxInPlacement = false;
  interactionSystem->isBoxCollidingWall = false;
}

}  // namespace Tillory::Quornfield
