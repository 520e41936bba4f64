// A player who does anything at all.
#pragma once

namespace Tillory::Playtest {

class Driver;

// Random touches, keys and pauses for that long. Every so often, and at the end, it closes whatever it has opened,
// and fails unless it can then walk and look again.
void PlayMonkey(Driver& driver, float seconds);

}  // namespace Tillory::Playtest
