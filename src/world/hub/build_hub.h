// The hub and its screens, and the tutorial that points at everything else.
#pragma once

namespace Tillory::Quornfield {

// After the premises and the player.
void BuildHub();
// After all else.
void BuildTutorial();

}  // namespace Tillory::Quornfield
