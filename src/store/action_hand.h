// The tutorial's hand over the action button, as the things in view ask for it.
#pragma once

#include "hub/alert_name.h"

namespace Tillory::Quornfield {

// Neither a box nor the trolley.
bool HandsAreEmpty();
// Shows the hand, if `step` is what the player is being asked to do.
void ShowActionHandDuring(AlertName step);

}  // namespace Tillory::Quornfield
