// Finds the widget under a pixel.
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory {

struct Pick {
  // What takes or blocks the press; null when it falls through to the world.
  Object* object = nullptr;
  // The PointerHandler on it or above it, unless that is switched off.
  Component* handler = nullptr;
};

Pick PickOnScreen(Vec2 pixel);
// Then the controls of the canvases in the world, where the screen lets the press through.
Pick PickAt(Vec2 pixel);
// The object's enabled PointerHandler.
Component* HandlerOn(const Object* object);
bool PassesToWorld(const Pick& pick);
// By a CanvasGroup on it or above it.
bool IsFadedOut(const Object* object);

}  // namespace Tillory
