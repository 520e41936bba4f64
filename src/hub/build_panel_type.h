// What is being placed, and so which buttons the build panel offers.
#pragma once

namespace Tillory::Quornfield {

enum class BuildPanelType { Box, Rack, SpecialFurniture, CashCounter };

}  // namespace Tillory::Quornfield
