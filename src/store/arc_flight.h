// The hop that carries an item or a box into its slot.
#pragma once

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// A slot's y counts the like items underneath it, as products differ in height. This gives the position.
Vec3 StackedAt(Vec3 slot, const Object& item);

// How far a flight that is `t` done has come down from the top of its arc.
constexpr float DescentOf(float t) { return InverseLerp(0.5f, 1, t); }

// Flies `item` to a pose under its present parent, at that parent's scale, and lands with a sound. Gives up as soon
// as something else takes or destroys the item.
Routine MoveObjectOnCurve(Ref<Object> item, Vec3 endPosition, Quat endRotation);

}  // namespace Tillory::Quornfield
