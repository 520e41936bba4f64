// A hired cashier, as shop.dat keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/io/describe.h"

namespace Tillory::Quornfield {

struct CashierData {
  std::string displayName;
  int remainingShiftTime = 0;  // In game minutes.
  uint8_t gender = 0;          // A GenderType.
  uint8_t skinIndex = 0;
  uint8_t cashCounterAssigned = 0;  // A CashCounterType.

  bool operator==(const CashierData&) const = default;
};
TILLORY_RECORD(CashierData, displayName, remainingShiftTime, gender, skinIndex, cashCounterAssigned)
TILLORY_NRBF_VALUE(CashierData, "Tillory.Quornfield.CashierData")

}  // namespace Tillory::Quornfield
