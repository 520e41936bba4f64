// The shop's fixtures, and the managers of its state, its racks and its boxes.
#pragma once

namespace Tillory::Quornfield {

// After the building and the player.
void BuildStore();

}  // namespace Tillory::Quornfield
