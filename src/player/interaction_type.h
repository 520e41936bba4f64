// What kind of thing the player is looking at or holding.
#pragma once

#include "engine/base/enums.h"

namespace Tillory {

TILLORY_ENUM(InteractionType, Empty, Box, Rack, Shelf, PriceTag, CashCounter, ShopGate, TrashBin, Store, Cashier,
             BasketBall, ArcadeMachine, Trolley, SpecialFurniture, MiscellaneousShelf)

}  // namespace Tillory
