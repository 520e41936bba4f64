/*
 * Turns wall contacts into one flag and an outline, set anew while contact lasts and cleared on
 * exit or disabling.
 */
#include "player/box_interact.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

void BoxInteract::OnCollisionStay(const Collision& collision) {
  // An exit from anything clears the flag, and the next stay on the wall sets it again.
  if (ActiveAndEnabled() && collision.collider->Owner()->Layer() == Layers::kWall) SetTouching(true);
}

void BoxInteract::SetTouching(bool value) {
  if (redOutLineObj) redOutLineObj->SetEnabled(value);
  if (InteractionSystem* system = InteractionSystem::Instance()) system->isBoxCollidingWall = value;
}

}  // namespace Tillory::Quornfield
