// The physical world as the engine's frame sees it.
#pragma once

namespace Tillory::PhysicsSystem {

// One fixed step, then its contacts.
void Step();
// Places the moving bodies this share of the way through the last step, so they look smooth at any frame rate.
void Interpolate(float share);

}  // namespace Tillory::PhysicsSystem
