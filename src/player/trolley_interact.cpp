/*
 * Keeps one of two InteractionSystem flags, chosen by isFront, up to date with what the trigger
 * touches.
 */
#include "player/trolley_interact.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "player/interaction_system.h"
#include "store/box.h"

namespace Tillory::Quornfield {

void TrolleyInteract::OnTriggerStay(Collider* other) {
  const Object& thing = *other->Owner();
  // Walls block, and so does anything resting except a box.
  if (thing.Layer() == Layers::kWall || (thing.Layer() == Layers::kResting && !thing.Get<Box>())) Report(true);
}

void TrolleyInteract::Report(bool blocked) const {
  InteractionSystem* system = InteractionSystem::Instance();
  if (system) (isFront ? system->isTrollyCollidingWall : system->isTrollyPlayerCollidingWall) = blocked;
}

}  // namespace Tillory::Quornfield
