// Handling boxes, shelves, prices and furniture, by touch.
#pragma once

#include <vector>

#include "core/item_type.h"
#include "engine/fwd.h"
#include "world/floor_plan.h"

namespace Tillory::Quornfield {
class ShelfProduct;
}

namespace Tillory::Playtest {

class Driver;

std::vector<Quornfield::ShelfProduct*> SalesShelves();
// An empty one on the right kind of rack, or null.
Quornfield::ShelfProduct* ShelfFor(Quornfield::ItemType product);

void PickUpBox(Driver& driver, Object* box);
// Opens the box in hand and empties it onto the shelf, as far as there is room.
void StockShelf(Driver& driver, Object* shelf);
void BinBox(Driver& driver);

void OpenPricePanel(Driver& driver, Object* tag);
bool IsPricePanelOpen();
// Drags the open panel's slider to the market price, and confirms.
void SetMarketPrice(Driver& driver);

// Holds a rack or counter until it is in the hands.
void LiftFurniture(Driver& driver, Object* furniture);
// Carries the furniture in hand there, unpacking it if need be, and sets it down. False when it does not fit.
bool PlaceFurniture(Driver& driver, Quornfield::FloorPlan::Spot spot);
// Places for a single rack that are still free, in the rooms that are open.
std::vector<Quornfield::FloorPlan::Spot> FreeRackSpots();

}  // namespace Tillory::Playtest
