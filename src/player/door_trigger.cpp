/*
 * Compares where the player enters and leaves the trigger to tell shop from street.
 */
#include "player/door_trigger.h"

#include "core/layers.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "monetization/g_ads_me.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

void DoorTrigger::OnTriggerEnter(Collider* other) {
  if (other->Owner()->Layer() == Layers::kPlayer) previousPosition = other->Owner()->Position();
}

void DoorTrigger::OnTriggerExit(Collider* other) {
  if (other->Owner()->Layer() != Layers::kPlayer) return;
  // The sign alone decides: with Forward at (0, 0, 1), walking straight from z = -1 to z = 1 gives
  // 1, inside, while backing out to z = -2 gives -1, outside.
  const bool inside = glm::dot(Normalized(other->Owner()->Position() - previousPosition), Owner()->Forward()) > 0;
  Log::Info("Player is {} the Shop", inside ? "entering" : "exiting");
  InteractionSystem::Instance()->isPlayerInShop = inside;
  // The advertising boards stand in the street.
  GAdsMe::SetPlacementsOn(!inside);
}

}  // namespace Tillory::Quornfield
