// The facts about the game that a script can print and test.
#pragma once

#include <string>
#include <string_view>

namespace Tillory::Playtest {

class Driver;

// The splash is over and every save is back in the world.
bool IsReady();

// One line of JSON.
std::string StateLine(const Driver& driver);
// The JSON of one fact. "boxes.0.quantity" reaches inside; "boxes.count" is the length of a list.
std::string StateValue(const Driver& driver, std::string_view key);
// `op` is one of == != < <= > >=. Numbers are equal within half a cent; a list compared with a number counts as its
// length.
bool StateAgrees(const Driver& driver, std::string_view key, std::string_view op, std::string_view value);

}  // namespace Tillory::Playtest
