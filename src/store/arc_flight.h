// The hop that carries an item or a box into its slot.
#pragma once

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// Flies `item` to a pose under its present parent, at that parent's scale, and lands with a sound. Gives up as soon
// as something else takes or destroys the item.
Routine MoveObjectOnCurve(Ref<Object> item, Vec3 endPosition, Quat endRotation);

}  // namespace Tillory::Quornfield
