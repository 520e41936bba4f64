// The hand with which every tutorial says "here".
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

inline constexpr char kPointingHandName[] = "PointingHand";

// A child of the widget `target` that taps it at a corner, from beside it, so that its words stay in view. It starts
// inactive and never takes a press.
Object* AddPointingHand(Object* target);
// A hand that taps its own place, for whoever moves it over what is to be tapped.
Object* AddTappingHand(Object* parent);
// The same hand, dragging to and fro by `reach` from the middle.
Object* AddSwipingHand(Object* target, Vec2 reach);

}  // namespace Tillory::Quornfield
