// The on-screen stick, look zone and action button. BuildPlayer comes first.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Brackwen {
class UICanvasControllerInput;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class ActionPanelManager;

// Fills a panel that covers the screen with "LookZone" and, over its left part, "MoveStick".
Brackwen::UICanvasControllerInput* BuildMoveAndLookControls(Object* controlsPanel);
// Puts "ActionButton" into the bottom right corner of `parent`, and hands it and its outline to the panel.
void BuildActionButton(Object* parent, ActionPanelManager* panel);

}  // namespace Tillory::Quornfield
