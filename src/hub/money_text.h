// Amounts as the HUD shows them, the same in every language.
#pragma once

#include <string>

namespace Tillory::Quornfield {

// "1,234.5": grouped thousands, at most two decimals, no trailing zeros and no sign.
std::string GroupedAmount(double amount);
// "$1234.5", as the store screen shows prices.
std::string PriceText(double amount);
// "+$1,234.5" or "-$3"; 0 counts as a gain.
std::string SignedCash(double amount);

}  // namespace Tillory::Quornfield
