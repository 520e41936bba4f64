// The services that energy buys.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(ServicesType, None, Cashier, Storage, CashCounter, Customization, RackVariation, Trolley, NewCashCounter)

}  // namespace Tillory::Quornfield
