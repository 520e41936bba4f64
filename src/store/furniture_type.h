// Kinds of furniture, as the save files number them.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(FurnitureType, Rack, CashCounter)
// The other way round from VariationType, and saved that way.
TILLORY_ENUM(StorageVariationType, Double, Single)

}  // namespace Tillory::Quornfield
