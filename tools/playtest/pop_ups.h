// All that can come between a bot and the shop.
#pragma once

namespace Tillory::Playtest {

class Driver;

// Sits out ads, and closes offers, level-ups and explanations. False when nothing was in the way.
bool ClearPopUps(Driver& driver);

}  // namespace Tillory::Playtest
