// The action button, and the buttons for what is carried.
#include "arcade/basket_ball.h"
#include "core/haptics_manager.h"
#include "core/sound_manager.h"
#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/battery_handler.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "player/trolley.h"
#include "player/ui_virtual_action_button.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/rack.h"
#include "store/rack_box.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

// A longer press on a counter is the start of moving it.
constexpr float kCounterTapSeconds = 0.25f;

// Raises the event with a flag that a listener turns true once the box is loaded. If none does,
// the toast reports a lack of space, whatever the cause.
bool FindsRoom(const Event<bool&>& loadOntoTrolley) {
  bool loaded = false;
  loadOntoTrolley.Raise(loaded);
  if (!loaded) UIManager::Instance()->ShowToast(LocalizationType::NotEnoughSpaceTrolley, false);
  return loaded;
}

bool CanTake(const Trolley& trolley) {
  return trolley.GetBatteryHandler()->HasBatteryAvailableTimer() && Brackwen::FirstPersonController::Grounded &&
         !PlayerInteractionController::exitFromTrolley;
}

// Reached from PreparePickUp's default case, so every type without a case of its own gets the box
// sound and the tutorial steps.
void NoteBoxPicked() {
  SoundManager::Instance()->PlaySound(SoundType::BoxPick);
  const auto& tutorial = AlertSystem::Instance();
  tutorial->CompleteIfActive(AlertName::BoxPick);
  if (tutorial->IsActive(AlertName::PickUpDelivery)) {
    Preferences::SetInt("PickUpDeliveryArrow", 1);
    tutorial->WorldArrowOff();
  }
}

// A null crate fails both casts and falls through to SpecialFurniture, as does a crate of another
// class.
BuildPanelType BuildPanelForContents(const Box* crate) {
  if (dynamic_cast<const RackBox*>(crate)) return BuildPanelType::Rack;
  if (dynamic_cast<const CashCounterBox*>(crate)) return BuildPanelType::CashCounter;
  return BuildPanelType::SpecialFurniture;
}

}  // namespace

void InteractionSystem::ActionClicked() {
  if (IsHeldMoving()) return;
  // Cleared on each press that gets this far; ActWithBox sets it again for shelves, so it does not
  // carry over to the next target.
  _UIVirtualActionButton->isContinualAction = false;
  // The view is tested before the hands. With something in view, a held ball, rack or counter
  // matches no branch and the press does nothing.
  if (!InteractionInView) {
    ActIntoTheOpen();
  } else if (!InteractionPicked) {
    ActWithEmptyHands();
  } else if (HeldType() == InteractionType::Trolley) {
    ActWithTrolley();
  } else if (HeldType() == InteractionType::Box) {
    ActWithBox();
  }
}

void InteractionSystem::ActWithEmptyHands() {
  Interactable* target = InteractionInView;
  // Tested before the type, so a pickable counter does not reach the switch below; its checkout
  // comes from a quick release in ActionClickedUp.
  if (target->isPickable) {
    const auto* furniture = InteractionInView.As<ShopAsset>();
    return furniture ? RackMouseDown(furniture->mainTransform) : PickUpClicked();
  }
  switch (target->interactionType) {
    case InteractionType::PriceTag:
      return PriceTagClicked(target, false);
    case InteractionType::CashCounter:
      return CashCounterClicked(target, false);
    case InteractionType::ShopGate:
      return ShopOpenCloseClicked(target, false);
    case InteractionType::Store:
      return StoreLaptopClicked(target, false);
    case InteractionType::Cashier:
      return CashierClicked(target, false);
    case InteractionType::ArcadeMachine:
      return ArcadeMachineClicked(target, false);
    default:
      return;
  }
}

void InteractionSystem::ActWithTrolley() {
  switch (ViewedType()) {
    case InteractionType::Box:
      // FindsRoom has already shown the toast on failure, so the result is not needed.
      FindsRoom(OnBoxClickedWithTrolley);
      return;
    case InteractionType::SpecialFurniture:
      OnTrolleyStandClickedWithTrolley.Raise();
      return onUITrolleyClickedAction.Raise(false);
    case InteractionType::TrashBin:
      return TrashClickedFromTrolley();
    default:
      return;
  }
}

void InteractionSystem::ActWithBox() {
  switch (ViewedType()) {
    case InteractionType::Shelf:
    case InteractionType::MiscellaneousShelf:
      _UIVirtualActionButton->isContinualAction = true;
      return PlaceClicked();
    case InteractionType::TrashBin:
      return TrashClicked();
    case InteractionType::Trolley:
      // On success the HUD gets a blank report: every flag false and the type Empty. A refused box
      // sends no report.
      if (FindsRoom(OnTrolleyClickedWithBox)) OnInteractionChange.Raise({});
      return;
    default:
      return;
  }
}

// A counter is set down only by the place button: releasing the action button would start work at it.
void InteractionSystem::ActIntoTheOpen() {
  switch (HeldType()) {
    case InteractionType::Box:
    case InteractionType::Rack:
    case InteractionType::SpecialFurniture:
      return RackPlaceClicked();
    case InteractionType::BasketBall:
      // The ball leaves on release, in ActionClickedUp, which passes its timer to Throw.
      _UIVirtualActionButton->isContinualActionBall = true;
      return;
    default:
      return;
  }
}

void InteractionSystem::ActionClickedUp(float timer) {
  if (!InteractionPicked) {
    // A release after 0.2 seconds goes to CashCounterClicked; one after 0.25 or more does not,
    // since it may belong to a lift.
    const bool tappedCounter = ViewedType() == InteractionType::CashCounter && timer < kCounterTapSeconds;
    if (tappedCounter) CashCounterClicked(InteractionInView, false);
  } else if (HeldType() == InteractionType::BasketBall && ballInHand && !isBoxCollidingWall) {
    _UIVirtualActionButton->isContinualActionBall = false;
    // Throw comes before DropClicked, which lets go of InteractionPicked.
    InteractionPicked.As<BasketBall>()->Throw(timer);
    DropClicked();
  }
}

void InteractionSystem::BoxClicked(Interactable* tapped) {
  if (tapped == InteractionInView) ActionClicked();
}

void InteractionSystem::PickUpClicked() {
  HapticsManager::Instance()->PlayHaptics(hapticForce::Light);
  // Filled in before PreparePickUp, so listeners of onUITrolleyClickedAction already find the
  // trolley held; a refusal empties it again.
  InteractionPicked = InteractionInView;
  if (!PreparePickUp(InteractionPicked)) {
    InteractionPicked = nullptr;
    return;
  }
  // Sent once the hands are settled, so the HUD's report carries the new held type;
  // OnInteractionPicked follows it.
  TriggerInteractionOutView();
  OnInteractionPicked.Raise();
}

// False when it cannot be taken just now.
bool InteractionSystem::PreparePickUp(Interactable* target) {
  const auto& ui = UIManager::Instance();
  switch (target->interactionType) {
    case InteractionType::Rack:
      // A rack with customers at it stays put. The test precedes the panel, so a refusal does not
      // open the build panel.
      if (dynamic_cast<Rack&>(*target).customersOnRack != 0) return false;
      ui->ShowStoreBuildPanel(BuildPanelType::Rack);
      return true;
    case InteractionType::CashCounter:
      ui->ShowStoreBuildPanel(BuildPanelType::CashCounter);
      return true;
    case InteractionType::SpecialFurniture:
      ui->ShowStoreBuildPanel(BuildPanelType::SpecialFurniture);
      return true;
    case InteractionType::BasketBall:
      if (dynamic_cast<BasketBall&>(*target).IsRespawning()) return false;
      isBallInHold = true;
      picked = false;
      return true;
    case InteractionType::Trolley:
      if (!CanTake(dynamic_cast<Trolley&>(*target))) return false;
      onUITrolleyClickedAction.Raise(true);
      return true;
    default:
      NoteBoxPicked();
      return true;
  }
}

void InteractionSystem::DropClicked() {
  // isBoxCollidingWall blocks every drop here, not just that of a box.
  if (IsHeldMoving() || isBoxCollidingWall) return;
  if (auto* box = InteractionPicked.As<Box>()) {
    SoundManager::Instance()->PlaySound(SoundType::BoxThrow, hapticForce::Light);
    box->hasThrown = true;
    // Remembered before InteractionPicked is cleared below.
    tempPicked = box;
  }
  isBallInHold = false;
  // The trolley stays in the hands, which throw its top box.
  if (HeldType() != InteractionType::Trolley) InteractionPicked = nullptr;
  // Comes after the hands are emptied, as the report is built from InteractionPicked.
  TriggerInteractionOutView();
  OnInteractionDroped.Raise();
}

void InteractionSystem::OpenClicked() {
  if (!isBoxInHold) return;
  SoundManager::Instance()->PlaySound(SoundType::BoxOpening);
  auto* stockBox = InteractionPicked.As<StockBox>();
  if (stockBox) {
    stockBox->OpenBox();
    UIManager::Instance()->BoxOpenTutorialHand->SetActive(false);
  } else {
    // A crate that is not a StockBox goes to the build panel for its contents instead.
    UIManager::Instance()->ShowStoreBuildPanel(BuildPanelForContents(InteractionPicked.As<Box>()));
  }
  InteractionProperties report = HandsReport();
  report.canHighlight = true;
  report.hasInteraction = InteractionInView != nullptr;
  // HandsReport reads this flag from a StockBox; an unpacked crate would otherwise be reported as
  // closed.
  if (!stockBox) report.isOpen = true;
  OnInteractionChange.Raise(report);
  OnBoxOpenClose.Raise(true);
}

void InteractionSystem::CloseClicked() {
  auto* box = InteractionPicked.As<StockBox>();
  if (!box) return;
  // Closed before the report is built, since HandsReport copies isOpen from the box.
  box->CloseBox();
  InteractionProperties report = HandsReport();
  report.hasInteraction = InteractionInView != nullptr;
  OnInteractionChange.Raise(report);
  OnBoxOpenClose.Raise(false);
}

void InteractionSystem::ExitTrolley() {
  if (PlayerInteractionController::exitTrolleyButtonDelay) return;
  // Listeners of exitTrolley run before the HUD hears that the trolley is out of hand; this method
  // does not itself change InteractionPicked.
  exitTrolley.Raise();
  onUITrolleyClickedAction.Raise(false);
}

}  // namespace Tillory::Quornfield
