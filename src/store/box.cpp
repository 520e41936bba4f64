/*
 * Takes a box through being held, thrown, placed and at rest by switching its rigid body, collider
 * and layer together. Picking up first cuts its ties to trolley and rack, then freezes it;
 * dropping undoes the freeze before the throw. During placement the collider is a trigger, and
 * overlaps are reported to InteractionSystem through OnBoxInCollision.
 */
#include "store/box.h"

#include "core/layers.h"
#include "core/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer_mask.h"
#include "player/interaction_system.h"
#include "player/trolley.h"
#include "store/action_hand.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kPickSeconds = 0.36f;
constexpr float kLayerDelaySeconds = 1;
constexpr float kRespawnLift = 3;
constexpr char kDelayedLayer[] = "ApplyLayerWithDelay";

bool BlocksPlacement(const Object& object) {
  constexpr LayerMask kSolid = LayerMask::Of({Layers::kShelf, Layers::kObstacle, Layers::kWall, Layers::kFixture});
  // Things on the resting layer block only when tagged as a rack, so other loose boxes do not.
  return kSolid.Has(object.Layer()) || (object.Layer() == Layers::kResting && object.tag == "Rack");
}

}  // namespace

void Box::BaseInteract(bool status) {
  Interactable::BaseInteract(status);
  if (status && HandsAreEmpty()) ShowActionHandDuring(AlertName::BoxPick);
}

void Box::LeaveTrolley() {
  // Does nothing for a box that is on no trolley, so callers need not check first.
  if (trolley) trolley->RemoveFromStack(Owner());
  trolley = nullptr;
}

void Box::OnBoxPicked() {
  LeaveTrolley();
  ClearRackRef();

  rb->SetConstraints(Constraints::FreezeAll);
  rb->SetKinematic(false);
  // A box caught within a second of leaving the trolley would otherwise drop to the resting layer in the hands.
  CancelInvoke(kDelayedLayer);
  ApplyHoldingLayer(Layers::kHeld);
  GlideTo({}, kPickSeconds);
}

void Box::OnBoxDroped(Vec3 ThrowForce) {
  Owner()->SetParent(nullptr);
  rb->SetKinematic(false);
  rb->SetConstraints(Constraints::None);
  // The body must be neither kinematic nor frozen by now, or the impulse would not move it.
  rb->AddImpulse(ThrowForce);
  ApplyHoldingLayer(Layers::kResting);
}

void Box::OnBoxPlacement(bool placing) {
  collide->SetTrigger(placing);
  isInPlacement = placing;
}

void Box::ChangeMaterial(const MaterialPtr& material) { mesh->SetMaterial(material); }

void Box::ApplyLayerWithDelay(int layer) {
  // The name is what lets OnBoxPicked cancel a call that is still waiting.
  Invoke(kDelayedLayer, kLayerDelaySeconds, [this, layer] { ApplyHoldingLayer(layer); });
}

void Box::OnWorldPress() { InteractionSystem::Instance()->BoxClicked(this); }

void Box::OnCollisionEnter(const Collision& /*collision*/) {
  // The flag is cleared as it is read, so one throw gives one sound however often the box bounces.
  if (std::exchange(hasThrown, false)) SoundManager::Instance()->PlaySound(SoundType::Box_Drop, hapticForce::Light);
}

void Box::OnTriggerStay(Collider* other) {
  const Object& touched = *other->Owner();
  // Repeats for as long as the box touches the zone: from y = -5 it goes to -2, then to 1 if still
  // inside.
  if (touched.tag == "Respawn") Owner()->SetPosition(Owner()->Position() + kUp * kRespawnLift);
  if (isInPlacement && BlocksPlacement(touched)) {
    InteractionSystem::Instance()->OnBoxInCollision.Raise(true, touched.Layer());
  }
}

void Box::OnTriggerExit(Collider* /*other*/) {
  // Leaving one collider reports the way as clear; if another still blocks, the next OnTriggerStay
  // reports that again.
  if (isInPlacement) InteractionSystem::Instance()->OnBoxInCollision.Raise(false, -1);
}

}  // namespace Tillory::Quornfield
