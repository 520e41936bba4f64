// The screens of the checkout: those on a counter, and those that lie over the game.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Quornfield {

struct CounterScreen;

// The till's monitor and the card terminal's display.
CounterScreen BuildCounterScreen(Object* counter);
void BuildCheckoutPanel();
void BuildHiringPanel();

class PromptBubble;
PromptBubble* AddPromptBubble(Object* screen, float heightAboveMiddle);

}  // namespace Tillory::Quornfield
