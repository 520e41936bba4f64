// The three keys that name a piece of rack furniture.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(RackType, VegetableRack, DryRack, Fridge, Freezer, Storage, Deli)
TILLORY_ENUM(VariationType, Single, Double, Corner, Round, DisplaySingle, DisplayDouble)
TILLORY_ENUM(DesignType, Default, Plastic, Wood, Steel)

}  // namespace Tillory::Quornfield
