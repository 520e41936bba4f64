// What the action panel is told whenever the view or the hands change, so that it shows only the buttons that apply.
#pragma once

#include "player/interaction_type.h"

namespace Tillory::Quornfield {

struct InteractionProperties {
  bool canHighlight = false;
  bool hasInteraction = false;  // Something is in view.
  bool isHolding = false;
  bool isOpen = false;  // Also true of a furniture box that has been unpacked.
  bool isCloseable = false;
  bool trolleyHasBoxes = false;
  bool isTrolleyInHand = false;
  InteractionType interactionType = InteractionType::Empty;  // Of the thing in view, or else of the thing held.

  bool operator==(const InteractionProperties&) const = default;
};

}  // namespace Tillory::Quornfield
