// The long press that lifts furniture, and the buttons of the build panels.
#include "core/extensions.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/trolley_stand.h"
#include "store/rack.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kHoldToMoveSeconds = 1.25f;
constexpr float kQuarterTurn = 90;
constexpr float kResaleShare = 0.4f;

// The sell panel and the payout both get their price here, so the sum offered and the sum paid
// come from the same catalogue entry.
float CataloguePrice(const Rack& rack) {
  const auto& catalogue = ItemManager::Instance();
  // Storage racks are looked up by type and variation alone; for the others the design is part of
  // the key.
  if (rack.rackType == RackType::Storage)
    return catalogue->FindMeFurniture(rack.rackType, rack.variationType).unitPrice;
  return catalogue->FindMeFurniture(rack.rackType, rack.variationType, rack.design).unitPrice;
}

}  // namespace

// FillHoldToMove asks this again in each frame, so a hold is broken off when a customer comes to
// the rack or the view moves to something that cannot be lifted.
bool InteractionSystem::CanLiftViewed() const {
  if (InteractionPicked) return false;
  if (const auto* rack = InteractionInView.As<Rack>()) {
    return rack->customersOnRack == 0 && AlertSyetemInstance->CanStartMoveRacks();
  }
  if (const auto* counter = InteractionInView.As<CashCounter>()) return counter->CanPick();
  return ViewedType() == InteractionType::SpecialFurniture;
}

void InteractionSystem::RackMouseDown(Object* mainTransform) {
  const auto* furniture = InteractionInView.As<ShopAsset>();
  if (!furniture || furniture->mainTransform != mainTransform || !CanLiftViewed()) return;
  // A routine left from an earlier press would otherwise go on filling the same image beside the
  // new one.
  holdToMove.Stop();
  holdToMove = StartRoutine(FillHoldToMove());
}

void InteractionSystem::RackMouseUp() {
  // A stopped routine does not reach its own last line, so the bar has to be emptied here as well.
  UIManager::Instance()->holdFill->SetFillAmount(0);
  holdToMove.Stop();
}

Routine InteractionSystem::FillHoldToMove() {
  const Ref<Image> fill = UIManager::Instance()->holdFill;
  co_await NextFrame();
  // After 0.5 seconds the bar shows 0.5 / 1.25 = 0.4. The lift comes in the first frame in which
  // more than 1.25 seconds have passed. Both ways out of the loop lead to the line that empties
  // the bar.
  for (float held = 0; isMouseOverLookArea && CanLiftViewed(); held += Time::Delta()) {
    if (held > kHoldToMoveSeconds) {
      PickUpClicked();
      break;
    }
    fill->SetFillAmount(held / kHoldToMoveSeconds);
    co_await NextFrame();
  }
  fill->SetFillAmount(0);
}

// One button serves furniture and boxes. While furniture is held the box branch is not reached,
// even if the piece is blocked and the press does nothing.
void InteractionSystem::RackPlaceClicked() {
  if (isBuildAssetInHold) {
    if (!isRackColliding) PlaceRackClicked();
  } else if (boxInPlacement && !isBoxCollidingWall && !IsHeldMoving()) {
    PlaceBoxClicked();
  }
}

void InteractionSystem::PlaceRackClicked() {
  if (!InteractionPicked.As<ShopAsset>() || IsHeldMoving()) return;
  OnAssetPlaceClick.Raise();
  UIManager::Instance()->CloseStoreBuildPanel(false);
  if (auto* stand = InteractionPicked.As<TrolleyStand>()) RackManager::Instance()->AddSpecialFurniture(stand);
  // The hands keep a reference of their own to what was picked, so they can still set the piece
  // down when OnInteractionDroped is raised below.
  InteractionPicked = nullptr;
  RackManager::Instance()->SaveRack(false, false);
  TriggerInteractionOutView();
  OnInteractionDroped.Raise();
  // Last, because the scan sees only furniture that stands.
  AI_Manager::Instance()->ScanPath();
}

void InteractionSystem::RackCancelPlaceClicked() {
  if (!InteractionPicked.As<ShopAsset>()) return;
  OnAssetPlaceCancel.Raise();
  UIManager::Instance()->CloseStoreBuildPanel(false);
  // The view ray rests while this is set, so it must be lowered for the player to find anything
  // under the reticle again.
  isBuildAssetInHold = false;
  InteractionPicked = nullptr;
  OnCancelAssetBuild.Raise();
}

// Left is a positive quarter turn and right a negative one; the hands receive the angle in
// OnRackRotated.
void InteractionSystem::RotateLeftClicked() { OnRackRotated.Raise(kQuarterTurn); }

void InteractionSystem::RotateRightClicked() { OnRackRotated.Raise(-kQuarterTurn); }

void InteractionSystem::BoxPlaceClicked() {
  if (!isBoxInHold || boxInPlacement) return;
  OnBoxPlace.Raise();
  // RackPlaceClicked takes the box branch only after this is set, so a first press starts the
  // placement and a later one confirms it.
  boxInPlacement = true;
}

void InteractionSystem::PlaceBoxClicked() {
  OnBoxPlaced.Raise();
  // The hands keep a box that has no room where it is.
  if (isBoxInHold) return;
  UIManager::Instance()->CloseStoreBuildPanel(false);
  InteractionPicked = nullptr;
  TriggerInteractionOutView();
}

// InteractionPicked is left alone, because cancelling ends the placement and not the carrying.
void InteractionSystem::BoxCancelPlaceClicked() {
  if (!boxInPlacement) return;
  boxInPlacement = false;
  UIManager::Instance()->CloseStoreBuildPanel(true);
  OnBoxCancel.Raise();
}

void InteractionSystem::DeleteRackShowPanelClicked() {
  if (const auto* rack = InteractionPicked.As<Rack>()) UIManager::Instance()->ShowSellRackPanel(CataloguePrice(*rack));
}

void InteractionSystem::OnRackInteractionDeleteClicked() {
  const auto* rack = InteractionPicked.As<Rack>();
  if (!rack) return;
  const auto& ui = UIManager::Instance();
  // A rack listed at 250 pays 250 * 0.4 = 100. The price must be read before InteractionPicked is
  // cleared.
  ui->AddCash(Extensions::RoundOff(CataloguePrice(*rack) * kResaleShare, 2), CashSourceType::FurnitureSold);
  SoundManager::Instance()->PlaySound(SoundType::StructureSellSound, hapticForce::Medium);
  InteractionPicked = nullptr;
  OnAssetSellClick.Raise();
  TriggerInteractionOutView();
  ui->CloseStoreBuildPanel(false);
  ui->HideSellPanel();
  // The hands deal with the sold piece in this event, so the path scan waits until they have.
  OnRackInteractionDelete.Raise();
  AI_Manager::Instance()->ScanPath();
}

}  // namespace Tillory::Quornfield
