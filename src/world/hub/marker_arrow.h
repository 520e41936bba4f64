// The arrow that hovers over what the player should go to.
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// It spins and bobs about that place under its parent; its tip hangs half a metre lower.
Object* AddMarkerArrow(Object* parent, Vec3 localPosition);

}  // namespace Tillory::Quornfield
