// Arranging a shop without playing for it: for screenshots, measurements and tests.
#pragma once

#include "core/item_type.h"
#include "core/rack_type.h"
#include "engine/base/math.h"

namespace Tillory::Quornfield {
class ProductBox;
class Rack;
}  // namespace Tillory::Quornfield

namespace Tillory::Playtest {

class Driver;

// A registered, empty rack; of a composite one, its first side.
Quornfield::Rack* StageRack(Quornfield::RackType type, Quornfield::VariationType variation,
                            Quornfield::DesignType design, Vec3 position, float yaw = 0);
// A full, loose box.
Quornfield::ProductBox* StageBox(Quornfield::ItemType type, Vec3 position);
// Fills every empty sales shelf, taking the products of each kind of rack in turn.
void StageStock();
// Every expansion and more than 40 racks, still empty.
void StageBigShop(Driver& driver);
// That shop with over 3,000 items, 100 loose boxes and 20 people, seen from where most of it shows.
void StageFullStore(Driver& driver);

}  // namespace Tillory::Playtest
