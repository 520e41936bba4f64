// Taking, loading, parking and letting go of the trolley.
#include "core/layers.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "player/battery_handler.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "player/trolley.h"
#include "player/trolley_battery_tutorial.h"
#include "player/trolley_follower.h"
#include "store/box_manager.h"
#include "store/shop_asset.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

// Holds both locks: no exit right after taking the trolley, no new pick-up right after letting go.
constexpr float kLockSeconds = 0.5f;
// After letting go: the time for the player to get clear of it, and then for it to roll out.
constexpr float kStepAwaySeconds = 0.2f;
constexpr float kRollOutSeconds = 0.3f;
constexpr int kParkingPlace = 1;  // Among the children of the stand's root.

}  // namespace

TrolleyFollower* PlayerInteractionController::Follower() const {
  return TrolleyHolder->Parent()->Get<TrolleyFollower>();
}

// Undoes what ReleaseTrolley set up: the trolley becomes a child of the holder, without physics or
// colliders of its own, and glides to the holder's origin.
void PlayerInteractionController::TakeTrolley(Trolley* trolley) {
  exitTrolleyButtonDelay = true;
  Invoke("ExitTrolleyBtnWithDelay", kLockSeconds, [] { exitTrolleyButtonDelay = false; });
  SoundManager::Instance()->PlaySound(SoundType::TrolleyPickup, hapticForce::Light);
  SoundManager::Instance()->playerHasTrolley = true;
  // A release less than half a second old still has its routine running, which would switch the
  // colliders back on in the player's hands.
  trolleyCR.Stop();
  // Only the trolley's own tweens stop (in GlideTo): stopping every tween of the world froze goods in mid-flight to
  // their shelves and panels in mid-fade.

  interactionSystem->isTrolleyInHold = true;
  controller->TrolleySwitcher(true);
  Follower()->AssignTrolley(trolley);
  TrolleyHolder->SetActive(true);
  trolley->Owner()->SetParent(TrolleyHolder);
  trolley->rb->SetVelocity({});
  trolley->rb->SetKinematic(true);
  trolley->SetColliders(false);
  trolley->onParkingStation = false;
  trolley->GetBatteryHandler()->StartBattery(true, false);
  trolley->ApplyHoldingLayer(Layers::kHeld, Layers::kHeld);
  // Boxes still gliding to their places are put there at once, so the stack is straight before the
  // trolley moves.
  trolley->ResetStack();
  trolley->GlideTo({}, PickupSpeedTime);
}

void PlayerInteractionController::ThrowTopBox(Trolley* trolley) {
  // GetBoxFromStack must not be called on an empty stack; a throw without boxes just clears the
  // interaction.
  if (trolley->HasBoxes()) {
    auto* box = trolley->GetBoxFromStack()->Get<Box>();
    SoundManager::Instance()->PlaySound(SoundType::BoxThrow, hapticForce::Light);
    box->hasThrown = true;
    box->OnBoxDroped(ThrowImpulse());
    box->ApplyHoldingLayer(Layers::kJustThrown);
    box->ApplyLayerWithDelay(Layers::kResting);
  }
  ClearInteraction();
}

// The trolley is in hand and the box in view, so after loading the trolley stays picked and only
// the view is cleared.
void PlayerInteractionController::BoxClickedWithTrolley(bool& loaded) {
  loaded = LoadBox(InteractionPicked.As<Trolley>(), InteractionInView.As<Box>());
  if (loaded) ClearInteraction();
}

// The mirror case: the box was in hand, so once it is loaded the hands must be emptied as well. A
// box that does not fit stays in hand.
void PlayerInteractionController::TrolleyClickedWithBox(bool& loaded) {
  loaded = LoadBox(InteractionInView.As<Trolley>(), InteractionPicked.As<Box>());
  if (!loaded) return;
  interactionSystem->InteractionPicked = nullptr;
  PutBoxAway();
}

bool PlayerInteractionController::LoadBox(Trolley* trolley, Box* box) {
  // The place is local to the stack's parent, which Load has already made the box's parent, so
  // GlideTo can use it as it is.
  const auto place = trolley->Load(box, interactionSystem->isTrolleyInHold);
  if (!place) return false;
  SoundManager::Instance()->PlaySound(SoundType::BoxPick);
  BoxManager::Instance()->WeHaveChanged();
  box->GlideTo(*place, PickupSpeedTime);
  return true;
}

// Stepping the player back is preferred; only without room behind is the trolley pushed forward.
// With room on neither side it stays put, and its colliders return after kStepAwaySeconds.
void PlayerInteractionController::ExitTrolley() {
  auto* trolley = InteractionPicked.As<Trolley>();
  if (!trolley) return;
  // Both are read while the trolley is still held, before ReleaseTrolley changes the state.
  const bool roomBehind = !interactionSystem->isTrollyPlayerCollidingWall;
  const bool roomAhead = !interactionSystem->isTrollyCollidingWall;
  ReleaseTrolley(trolley, nullptr);
  // The boxes' colliders stay off until StopTrolleyKinematic restores them, when the trolley has
  // come to a stop.
  trolley->SetBoxCollider(false);
  if (roomBehind) {
    controller->MoveBackward();
    trolley->SetColliders(true);
  } else if (roomAhead) {
    trolley->SetColliders(true);  // A body pushed off without its colliders sank through the floor.
    // A kinematic body ignores impulses. StopTrolleyKinematic makes it kinematic again, which ends
    // the roll.
    trolley->rb->SetKinematic(false);
    trolley->rb->AddImpulse(Owner()->Forward() * ThrowForce);
  }
}

void PlayerInteractionController::OnTrolleyStandClickedWithTrolley() {
  auto* trolley = InteractionPicked.As<Trolley>();
  const auto* stand = InteractionInView.As<ShopAsset>();
  if (!trolley || !stand) return;
  ReleaseTrolley(trolley, stand->mainTransform->Child(kParkingPlace));
  trolley->StraightenWheels();
  // Zero is the parking place itself, since ReleaseTrolley has made it the parent; the trolley
  // ends up turned half round to it.
  trolley->GlideTo({}, PickupSpeedTime, Euler(0, 180, 0));
}

// Onto a stand's parking place, or without one where it is.
void PlayerInteractionController::ReleaseTrolley(Trolley* trolley, Object* parkingPlace) {
  exitFromTrolley = true;
  Invoke("PickTrolleyWithDelayAfterExit", kLockSeconds, [] { exitFromTrolley = false; });
  Brackwen::FirstPersonController::skipJump = true;
  SoundManager::Instance()->playerHasTrolley = false;

  trolley->Owner()->SetParent(parkingPlace);
  trolley->onParkingStation = parkingPlace != nullptr;
  trolley->ApplyHoldingLayer(Layers::kTrolley, Layers::kResting);
  TrolleyHolder->SetActive(false);
  Follower()->AssignTrolley(nullptr);
  controller->TrolleySwitcher(false);
  interactionSystem->isTrolleyInHold = false;
  interactionSystem->InteractionPicked = nullptr;
  InteractionPicked = nullptr;
  ClearInteraction();

  BatteryHandler* battery = trolley->GetBatteryHandler();
  // Reads onParkingStation, so it must come after the new value is set above.
  battery->StartBattery(false, trolley->onParkingStation);
  if (!battery->HasBatteryAvailableTimer()) {
    battery->DetachBattery();
    TrolleyBatteryTutorial::Instance()->InitiateTutorial();
  }
  trolleyCR = StartRoutine(StopTrolleyKinematic(trolley));
}

// Runs 0.2 + 0.3 = 0.5 seconds, as long as exitFromTrolley blocks. It works for a parked trolley
// too, which simply stays kinematic.
Routine PlayerInteractionController::StopTrolleyKinematic(Ref<Trolley> trolley) {
  co_await Seconds(kStepAwaySeconds);
  trolley->SetColliders(true);
  Brackwen::FirstPersonController::skipJump = false;
  co_await Seconds(kRollOutSeconds);
  trolley->rb->SetKinematic(true);
  trolley->SetBoxCollider(true);
}

}  // namespace Tillory::Quornfield
