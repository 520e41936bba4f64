// The interface as a whole: its place in the frame, and what can be asked of it. Positions are screen pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/scene/layer_mask.h"

namespace Tillory::UI {

// Hands this frame's presses, wheel and keys to the widgets, and the presses that none of them stops to the world.
void RouteInput();

// Sends the later moves and the lift of that finger to `handler` in place of the widget it went down on.
void HandOver(int pointerId, Component* handler);
// The topmost widget that takes or blocks a press there, or null.
Object* TopAt(Vec2 pixel);
// Whether a press there is kept from the world.
bool BlocksWorldAt(Vec2 pixel);
// The object whose collider a press there reaches when no widget stops it, or null.
Object* WorldObjectAt(Vec2 pixel);
// A press passes through colliders on any other layer. At first it is all of them.
void SetPressableLayers(LayerMask layers);
// A pixel at which a press reaches that control now; none when it is hidden, covered, scrolled away or switched off.
std::optional<Vec2> TouchPoint(Object* control);
// Every control that has a touch point.
std::vector<Object*> Touchable();
// One line for each shown text that overflows, lacks a glyph or has an unfilled {PARAMETER}.
std::vector<std::string> TextProblems();
// What each shown text says, without its tags.
std::vector<std::string> ShownTexts();

}  // namespace Tillory::UI
