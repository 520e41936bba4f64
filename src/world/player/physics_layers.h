// Which layers of the world collide with which.
#pragma once

namespace Tillory::Quornfield {

void SetUpPhysicsLayers();

}  // namespace Tillory::Quornfield
