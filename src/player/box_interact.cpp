#include "player/box_interact.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

void BoxInteract::OnCollisionStay(const Collision& collision) {
  // A box that merely lies against a wall has nothing to report.
  const bool carried = Enabled() && Owner()->Layer() == Layers::kHeld;
  if (carried && collision.collider->Owner()->Layer() == Layers::kWall) SetTouching(true);
}

void BoxInteract::OnCollisionExit(const Collision& /*collision*/) { ClearContact(); }

void BoxInteract::SetTouching(bool value) {
  if (!std::exchange(touching, value) && !value) return;
  if (redOutLineObj) redOutLineObj->SetActive(value);
  if (InteractionSystem* system = InteractionSystem::Instance()) system->isBoxCollidingWall = value;
}

}  // namespace Tillory::Quornfield
