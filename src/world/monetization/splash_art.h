// The picture behind the splash and the loading screen: the game's name over a sunny corner shop.
// It is made of plain shapes, so it is sharp at any size and there is next to nothing to load.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Quornfield {

// The height of the pavement along the bottom of the screen.
inline constexpr float kSplashGroundHeight = 124;

// Fills `screen`, with the shop and the name `shift` units right of its middle.
void PaintSplashArt(Object* screen, float shift);

}  // namespace Tillory::Quornfield
