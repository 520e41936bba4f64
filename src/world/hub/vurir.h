// Vurir on the screen, with the speech bubble.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Quornfield {

class AlertSystem;

// Fills the tutorial's animator, bubble and texts. Answers the button that ends a step which is only to be read.
Object* BuildVurir(AlertSystem* tutorial, Object* screen);

}  // namespace Tillory::Quornfield
