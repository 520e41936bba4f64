// Checks of what lies where on the screen and in the world.
#pragma once

#include <string_view>

namespace Tillory::Playtest {

class Driver;

// Fails unless the two lie apart on the screen. A control counts with its rectangle, a world object as the point
// where it is seen; a world object must be in view.
void ExpectApart(std::string_view first, std::string_view second);
// Fails unless, for a second of frames, every pointing hand that shows keeps itself and its ripple off the words of
// the button it points at, and some hand shows.
void ExpectHandsClear(Driver& driver);
// Fails unless the two world objects are within that many metres of each other.
void ExpectWithin(std::string_view first, std::string_view second, float metres);
// From now on, fails as soon as two people who walk the floor, or one of them and the player, have stood closer than
// that many metres to each other for longer than a moment.
void KeepPeopleApart(Driver& driver, float metres);

}  // namespace Tillory::Playtest
