// The world's layers, by role. Which of them meet is set in world/player/physics_layers.cpp.
#pragma once

namespace Tillory::Quornfield::Layers {

inline constexpr int kDefault = 0;  // Shelved items, racks just placed, plain scenery.
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kGround = 6;
inline constexpr int kPlayer = 8;
inline constexpr int kPeople = 9;
inline constexpr int kShelf = 10;      // Also the battery slot of a standing trolley.
inline constexpr int kResting = 11;    // Usable things standing in the world.
inline constexpr int kFootprint = 12;  // The floor that a piece of furniture claims.
inline constexpr int kTrolleyProbe = 13;
inline constexpr int kObstacle = 14;
inline constexpr int kHeld = 15;
inline constexpr int kWall = 16;
inline constexpr int kFixture = 17;
inline constexpr int kBoxInPlacement = 18;
inline constexpr int kTrolley = 20;  // Let go or parked, and the battery in its slot.
inline constexpr int kEjectedBattery = 21;
inline constexpr int kCourtEdge = 22;  // The triggers that send the ball back.
inline constexpr int kJustThrown = 23;

// What a request for `layer` gives something that is only ever in the hands or standing in the world.
constexpr int HeldOrResting(int layer) { return layer == kHeld ? kHeld : kResting; }

}  // namespace Tillory::Quornfield::Layers
