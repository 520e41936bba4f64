// A bot that keeps shop, by touch. It looks at the shop afresh before each chore, so it can take over at any moment.
#pragma once

#include "playtest/shopping_list.h"

namespace Tillory::Playtest {

class Driver;

void OpenDoor(Driver& driver);
// From the end-day button to the next morning.
void EndDay(Driver& driver);

// Does the most pressing chore, or waits a moment when there is none: closes a pop-up, stocks, prices, orders, opens
// the door, serves, grows the shop or ends the day.
void TendShop(Driver& driver, Spending spending = Spending::Freely);
// Until that many more days have ended. A tutorial that has not reached its open-ended steps is skipped.
void KeepShop(Driver& driver, int days);

}  // namespace Tillory::Playtest
