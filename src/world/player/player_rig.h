// The player: body, cameras and hands, with the InteractionSystem, the door trigger and the trolley's templates.
#pragma once

namespace Tillory::Quornfield {

// Before the screens, which hand their panels to the InteractionSystem.
void BuildPlayer();

}  // namespace Tillory::Quornfield
