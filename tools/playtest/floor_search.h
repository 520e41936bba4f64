// Finds a way for the player over the floor as it is now. The customers' walk graph will not do: it knows nothing of
// loose boxes, and does not reach everywhere that the player can go.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace Tillory::Playtest {

// The corners of a way to a place that `arrived` accepts. Empty when there is none.
std::vector<Vec3> SearchFloor(Vec3 from, Vec3 towards, const std::function<bool(Vec3 feet)>& arrived);

}  // namespace Tillory::Playtest
