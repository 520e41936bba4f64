/*
 * Small helpers over the InteractionSystem and AlertSystem singletons, both of which must exist
 * when these are called.
 */
#include "store/action_hand.h"

#include "hub/alert_system.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

bool HandsAreEmpty() {
  const InteractionSystem& interaction = *InteractionSystem::Instance();
  return !interaction.isBoxInHold && !interaction.isTrolleyInHold;
}

// Only switches the hand on; otherwise it stays as it was.
void ShowActionHandDuring(AlertName step) {
  if (AlertSystem::Instance()->IsActive(step)) InteractionSystem::Instance()->ActionTutorialHand->SetActive(true);
}

}  // namespace Tillory::Quornfield
