// A bot that plays the cabinets, by tapping at what it sees on their screens.
#pragma once

namespace Tillory {
class SideScroller;
}

namespace Tillory::Playtest {

class Driver;

// The one that the player is at, or null.
SideScroller* CabinetInUse();
// Plays the game that is running or waiting for its first tap, until it has that score. Fails when it crashes first.
void PlayCabinet(Driver& driver, int score);

}  // namespace Tillory::Playtest
