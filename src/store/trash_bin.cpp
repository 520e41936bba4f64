/*
 * Gets rid of boxes in two ways. DumpItem flies an object along a curve into the bin, while
 * OnCollisionEnter catches a thrown box and hands it to Swallow, which shrinks it where it hit.
 * Both end in FinishDump, for the sound and a possible interstitial. isInTransition is set during
 * a flight and holds off further dumps and collisions.
 */
#include "store/trash_bin.h"

#include "core/extensions.h"
#include "core/layers.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "player/interaction_system.h"
#include "store/action_hand.h"
#include "store/arc_flight.h"
#include "store/box_manager.h"
#include "store/rack_box.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kShrinkSeconds = 0.3f;

void FinishDump() {
  SoundManager::Instance()->PlaySound(SoundType::TrashThrow, hapticForce::Medium);
  AdsCaller::Instance()->PlayAutoInterstitial(false);
}

}  // namespace

void TrashBin::BaseInteract(bool status) {
  if (!status) {
    DeInteract();
  } else if (HandsAreEmpty()) {
    // With empty hands there is nothing to dump, so the bin does not light up.
    canHighlight = false;
  } else {
    OfferDump();
  }
}

void TrashBin::BaseInteract(Interactable* InteractionPicked) {
  // Other things in the hands bring up no offer.
  if (dynamic_cast<StockBox*>(InteractionPicked) || dynamic_cast<RackBox*>(InteractionPicked)) OfferDump();
}

void TrashBin::OfferDump() {
  Interact(false);
  ShowActionHandDuring(AlertName::DumpEmptyBox);
}

void TrashBin::DumpItem(Object* obj) {
  if (!isInTransition) StartRoutine(Dump(obj));
}

// Holds a Ref because the object may be destroyed during the flight; it is tested again after each
// frame.
Routine TrashBin::Dump(Ref<Object> obj) {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  isInTransition = true;
  // Mends the flaps and goods of a box from the hands staying on the held layer, drawn through the box and the bin.
  obj->SetLayerRecursively(Layers::kJustThrown);
  obj->SetParent(nullptr);
  // Read after the object has left its parent, so that place and scale no longer depend on the
  // hands.
  const Vec3 start = obj->Position();
  const Vec3 scale = obj->LocalScale();
  interaction.OnBoxDelete.Raise();

  // After 0.2 seconds of a flight of 0.8, t is 0.25. A duration of zero skips the loop, so nothing
  // is divided by it.
  for (float elapsed = 0; obj && elapsed < interaction.PlaceItemSpeedTime; elapsed += Time::Delta()) {
    const float t = elapsed / interaction.PlaceItemSpeedTime;
    obj->SetPosition(Extensions::CalculateCurvedPosition(start, dumpTarget->Position(), t, interaction.tempHeight));
    obj->SetLocalScale(scale * (1 - DescentOf(t)));
    co_await NextFrame();
  }
  if (obj) obj->Destroy();
  // Cleared even if the object vanished on the way; otherwise the bin would refuse whatever came
  // next.
  isInTransition = false;
  FinishDump();
}

// A box counts only when the player aimed it at the bin. Any other bounces off.
void TrashBin::OnCollisionEnter(const Collision& collision) {
  if (isInTransition || AlertSystem::Instance()->IsActive(AlertName::ProductPlace)) return;
  const InteractionSystem& interaction = *InteractionSystem::Instance();
  Box* box = collision.collider->Owner()->Get<Box>();
  // Without a box, null can equal an empty tempPicked, so `box` is tested first below, before it
  // is used.
  const bool aimed = interaction.InteractionInView.As<TrashBin>() && interaction.tempPicked.Get() == box;
  if (box && box->canDump && aimed) Swallow(box);
}

void TrashBin::Swallow(Box* box) {
  // The box stays in the world while it shrinks. With tempPicked cleared, another touch fails the
  // aim test and cannot swallow it twice.
  InteractionSystem::Instance()->tempPicked = nullptr;
  InteractionSystem::Instance()->TriggerInteractionOutView();
  BoxManager::Instance()->RemoveBox(box);
  // Leftover items bring a notice but do not save the box.
  if (box->ItemsAvailable()) UIManager::Instance()->ShowToast(LocalizationType::ItemsLeftInBox, false);

  Object* thrown = box->Owner();
  thrown->SetLayer(Layers::kDefault);
  Tween::Scale(thrown, 0.0f, kShrinkSeconds).OnComplete(thrown, [thrown] { thrown->Destroy(); });
  FinishDump();
  AlertSystem::Instance()->CompleteIfActive(AlertName::DumpEmptyBox);
}

}  // namespace Tillory::Quornfield
