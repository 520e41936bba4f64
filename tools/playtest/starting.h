// Getting into the game: past the splash and the language panel, and, for a staged scene, past the tutorial.
#pragma once

#include <string_view>

namespace Tillory::Playtest {

class Driver;

// Does nothing in a game that has started.
void StartGame(Driver& driver);
// Starts, skips the tutorial and sets that level, with ample cash and energy.
void StageLevel(Driver& driver, int level);
// By its English name.
void StageLanguage(Driver& driver, std::string_view name);

}  // namespace Tillory::Playtest
