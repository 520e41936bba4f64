// The view ray, and carrying boxes.
#include "player/player_interaction_controller.h"
#include "arcade/basket_ball.h"

#include "core/layers.h"
#include "customers/cash_counter_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/trolley.h"
#include "store/rack_manager.h"
#include "store/shop_asset.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kThrowLiftDegrees = 45;

}  // namespace

// The hands act mainly on these events: InteractionSystem decides and raises one, and the handler
// does the physical part. The system must already exist here, as its reference is used at once and
// again in every Update.
void PlayerInteractionController::OnEnable() {
  using Hands = PlayerInteractionController;
  controller = Owner()->Get<Brackwen::FirstPersonController>();
  interactionSystem = InteractionSystem::Instance();
  InteractionSystem& system = *interactionSystem;

  Listen(system.OnInteractionPicked, &Hands::OnInteractionPicked);
  Listen(system.OnInteractionDroped, &Hands::OnInteractionDroped);
  Listen(system.OnBoxOpenClose, &Hands::OnBoxOpenClose);
  Listen(system.OnInteractionPlaced, &Hands::PutBoxAway);
  Listen(system.OnBoxDelete, &Hands::OnBoxDelete);

  Listen(system.OnBoxClickedWithTrolley, &Hands::BoxClickedWithTrolley);
  Listen(system.OnTrolleyClickedWithBox, &Hands::TrolleyClickedWithBox);
  Listen(system.OnTrolleyStandClickedWithTrolley, &Hands::OnTrolleyStandClickedWithTrolley);
  Listen(system.exitTrolley, &Hands::ExitTrolley);

  Listen(system.OnRackRotated, &Hands::OnRackRotated);
  Listen(system.OnRackCollision, &Hands::OnRackCollision);
  Listen(system.OnUnpackFailed, &Hands::OnUnpackFailed);
  Listen(system.OnCancelAssetBuild, &Hands::OnCancelAssetBuild);
  Listen(system.OnRackInteractionDelete, &Hands::OnRackInteractionDelete);

  Listen(system.OnBoxPlace, &Hands::OnBoxPlace);
  Listen(system.OnBoxPlaced, &Hands::OnBoxPlaced);
  Listen(system.OnBoxCancel, &Hands::OnBoxCancel);
  Listen(system.OnBoxInCollision, &Hands::OnBoxInCollision);

  // The calls that lift these locks die with a world that is reloaded.
  exitFromTrolley = false;
  exitTrolleyButtonDelay = false;
}

// Furniture still in the hands is cancelled before the racks are saved. The handler is called
// directly, so the panels that the cancel button would close are closed here too. Resuming only
// clears the flag.
void PlayerInteractionController::OnApplicationPause(bool paused) {
  isGamePause = paused;
  if (!paused) return;
  if (InteractionPicked.As<ShopAsset>()) {
    UIManager::Instance()->CloseStoreBuildPanel(false);
    UIManager::Instance()->HideSellPanel();
    OnCancelAssetBuild();
  }
  RackManager::Instance()->SaveRack(false, false);
}

// While this is true the last view is kept as it was, since Update returns before it casts the
// ray.
bool PlayerInteractionController::IsViewRayIdle() const {
  const InteractionSystem& system = *interactionSystem;
  return !system.canInteract || system.isBuildAssetInHold || system.isBallInHold || boxTrans ||
         !AlertSystem::Instance()->CanStartInteractions() ||
         CashCounterManager::Instance()->AnyCounterActivatedByUser();
}

void PlayerInteractionController::Update() {
  if (IsViewRayIdle()) return;
  const Ray view{cam->Owner()->Position(), cam->Owner()->Forward()};
  const auto hit =
      Physics::Raycast(view, rayDistance, interactionSystem->isBoxInHold ? ShelfIntractLayerMask : IntractLayerMask);
  Collider* collider = hit ? hit->collider : nullptr;
  // An unchanged collider needs no work, unless the thing in view has been destroyed in the
  // meantime and its reference must be cleared.
  if (collider == hitCollider && !InteractionInView.Dangling()) return;
  // A box in flight crosses the reticle, and must not take the view from the bin that it was aimed at.
  const auto* thrown = interactionSystem->tempPicked.As<Box>();
  if (thrown && thrown->hasThrown && collider == thrown->collide) return;
  // Engage may call ForgetView, which resets hitCollider, so the new collider is stored
  // afterwards. The other way round, the same target would look new in the next frame.
  Engage(collider);
  hitCollider = collider;
}

void PlayerInteractionController::Engage(Collider* collider) {
  auto* target = collider ? collider->Owner()->Get<Interactable>() : nullptr;
  // From one part of a thing to another is no change: releasing and engaging it again made its toast and outline
  // flicker.
  if (target && target == InteractionInView) return;

  const bool withBox = interactionSystem->isBoxInHold;
  // A carried box that is not a StockBox holds furniture and can be used on nothing but the bin,
  // so other targets are treated as empty space.
  const bool withCrate = withBox && !InteractionPicked.As<StockBox>();
  if (!target || (withCrate && target->interactionType != InteractionType::TrashBin)) {
    // The out event is raised only if something was in view, and so not again in each frame of
    // looking at nothing.
    if (InteractionInView || InteractionInView.Dangling()) ClearInteraction();
    return;
  }
  ForgetView();
  // A hold begun on one rack would otherwise fill on and lift the rack now in view.
  interactionSystem->RackMouseUp();
  InteractionInView = target;
  target->canHighlight = true;
  // With a box in the hands the target is given the box itself, and can judge by it what to offer;
  // with empty hands it only learns that it is in view.
  if (withBox) {
    target->BaseInteract(InteractionPicked.Get());
  } else {
    target->BaseInteract(true);
  }
  interactionSystem->TriggerInteractionInView(target);
}

// Whatever is under the reticle is judged afresh in the next frame.
void PlayerInteractionController::ForgetView() {
  interactionSystem->HideActionTutorialHand();
  if (InteractionInView) InteractionInView->BaseInteract(false);
  InteractionInView = nullptr;
  hitCollider = nullptr;
}

// ForgetView alone raises no event. This is for a view that ends because the player looks away,
// when the rest of the game has to hear of it.
void PlayerInteractionController::ClearInteraction() {
  ForgetView();
  interactionSystem->TriggerInteractionOutView();
}

void PlayerInteractionController::OnInteractionPicked() {
  // This copy outlives the one in InteractionSystem, which is often cleared before the matching
  // event is raised. The drop handlers depend on that.
  InteractionPicked = interactionSystem->InteractionPicked;
  ForgetView();
  if (auto* box = InteractionPicked.As<Box>()) {
    // From here on the view ray uses the shelf mask, and as ForgetView has cleared the last hit,
    // the next frame judges the view by it.
    interactionSystem->isBoxInHold = true;
    Carry(box);
    box->OnBoxPicked();
  } else if (auto* furniture = InteractionPicked.As<ShopAsset>()) {
    TakeFurniture(furniture);
  } else if (auto* trolley = InteractionPicked.As<Trolley>()) {
    TakeTrolley(trolley);
  } else if (auto* ball = InteractionPicked.As<BasketBall>()) {
    Carry(ball);
    ball->OnBasketBallPicked();
  }
}

void PlayerInteractionController::Carry(Interactable* thing) {
  BoxHolder->SetActive(true);
  thing->Owner()->SetParent(BoxHolder);
}

// The box has gone somewhere else.
void PlayerInteractionController::PutBoxAway() {
  interactionSystem->isBoxInHold = false;
  BoxHolder->SetActive(false);
  InteractionPicked = nullptr;
  ForgetView();
}

Vec3 PlayerInteractionController::ThrowImpulse() const {
  // A level look throws the box 45 degrees upwards, and a look 45 degrees down throws it level.
  // Turning the direction does not change its length, so the strength stays ThrowForce.
  return AngleAxis(-kThrowLiftDegrees, cam->Owner()->Right()) * cam->Owner()->Forward() * ThrowForce;
}

void PlayerInteractionController::OnInteractionDroped() {
  // Dropping with the trolley in hand throws its top box and returns early, because PutBoxAway
  // would make the hands forget the trolley.
  if (auto* trolley = InteractionPicked.As<Trolley>()) return ThrowTopBox(trolley);
  if (auto* box = InteractionPicked.As<Box>()) {
    box->OnBoxDroped(ThrowImpulse());
  } else if (auto* furniture = InteractionPicked.As<ShopAsset>()) {
    SetFurnitureDown(furniture);
  }
  interactionSystem->ballInHand = false;
  PutBoxAway();
}

void PlayerInteractionController::OnBoxOpenClose(bool /*isOpen*/) {
  auto* box = InteractionPicked.As<Box>();
  if (!box) return;
  // The same button unpacks a furniture crate, while a stock box is opened or closed and then
  // compared with whatever is in view.
  if (!InteractionPicked.As<StockBox>()) return UnpackFurniture(box);
  if (InteractionInView) box->OnBoxOpenClose(InteractionInView.Get());
}

void PlayerInteractionController::OnBoxDelete() {
  interactionSystem->isBoxCollidingWall = false;
  // The bin also takes boxes off the trolley, which has a throw button of its own.
  if (!interactionSystem->isBoxInHold) return;
  // Only the flag and the panel are dealt with here; the reference and the holder are left for
  // PutBoxAway.
  interactionSystem->isBoxInHold = false;
  UIManager::Instance()->CloseStoreBuildPanel(false);
}

}  // namespace Tillory::Quornfield
