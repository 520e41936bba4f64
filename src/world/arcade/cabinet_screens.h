// What a cabinet shows round its game: the lock, and the start, play, pause and game-over screens.
#pragma once

#include "engine/base/color.h"
#include "engine/fwd.h"

namespace Tillory {
class ArcadeMachine;
}  // namespace Tillory

namespace Tillory::Quornfield {

// Puts the screen on `mount` and wires it. Returns the empty playfield that lies behind those screens.
Object* BuildCabinetScreens(ArcadeMachine& cabinet, Object* mount, float widthInMetres, Color accent);

}  // namespace Tillory::Quornfield
