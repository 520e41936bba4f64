// The hand with which every tutorial says "here".
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

inline constexpr char kPointingHandName[] = "PointingHand";

// A child of the widget `target` that taps its middle. It starts inactive and never takes a press.
Object* AddPointingHand(Object* target);
// The same hand, dragging to and fro by `reach` from the middle.
Object* AddSwipingHand(Object* target, Vec2 reach);

}  // namespace Tillory::Quornfield
