// What the two sides of the shop front have in common.
#pragma once

#include "world/street/scenery.h"

namespace Tillory::Quornfield {

// The windows and the doorway from west to east, on a scale on which the world's X of 0 lies at `originX`.
std::vector<Opening> ShopFrontOpenings(float originX);

}  // namespace Tillory::Quornfield
