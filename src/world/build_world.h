// Makes everything that the player sees and wires it to the rules.
#pragma once

namespace Tillory::Quornfield {

void BuildWorld();

}  // namespace Tillory::Quornfield
