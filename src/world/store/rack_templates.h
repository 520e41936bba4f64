// The templates and pictures of all racks.
#pragma once

#include <vector>

namespace Tillory::Quornfield {

struct RacksData;

// Files them, and gives RackManager's table.
std::vector<RacksData> RegisterRackTemplates();

}  // namespace Tillory::Quornfield
