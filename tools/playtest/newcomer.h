// A bot that has read nothing and does what Vurir says, by touch: it goes where the arrows hang and taps what the
// hands point at. It looks afresh before each move, so it can take over at any step.
#pragma once

namespace Tillory::Playtest {

class Driver;

// Starts the game and plays until that many steps are done. Fails after half an hour of play.
void PlayTutorial(Driver& driver, int steps);

}  // namespace Tillory::Playtest
