// What the shop holds. All of it reads as nothing before the world is built.
#pragma once

#include <string>
#include <vector>

namespace Tillory::Playtest {

struct BoxContent {
  // The product's name, or for any other box its OrderType.
  std::string item;
  int quantity = 0;
};

// Each side of a composite rack counts, as it does for the game.
int CountRacks();
int CountShelfItems();
std::vector<BoxContent> LooseBoxes();

}  // namespace Tillory::Playtest
