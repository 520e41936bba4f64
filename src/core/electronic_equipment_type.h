// The machines that come with a stand.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(ElectronicEquipmentType, Trolley, Robbo)

}  // namespace Tillory::Quornfield
