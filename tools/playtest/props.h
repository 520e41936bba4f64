// Puts things within the player's reach without the wait of ordering them or using them up.
#pragma once

#include <string_view>

namespace Tillory::Playtest {

class Driver;

// Drops boxes of a product, or of "Battery", on the delivery bay and waits for them to land.
void StageDelivery(Driver& driver, std::string_view contents, int count);
// The same for the crate of that entry of the furniture catalogue.
void StageCrate(Driver& driver, int furnitureIndex);
// Leaves this share of the trolley's charge.
void StageCharge(float share);

}  // namespace Tillory::Playtest
