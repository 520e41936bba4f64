// What a box or an order line holds.
#pragma once

#include "engine/base/enums.h"
#include "engine/io/describe.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(OrderType, Product, Furniture, ElectronicEquipments, Battery)
TILLORY_NRBF_VALUE(OrderType, "Tillory.Quornfield.OrderType")

}  // namespace Tillory::Quornfield
