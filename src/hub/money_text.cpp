/*
 * Formats the bare size of an amount, then trims and groups it; prices and signed sums build on
 * that.
 */
#include "hub/money_text.h"

#include <fmt/core.h>

#include <cmath>

namespace Tillory::Quornfield {

std::string GroupedAmount(double amount) {
  constexpr int kGroupDigits = 3;
  std::string text = fmt::format("{:.2f}", std::abs(amount));
  const size_t point = text.find('.');
  // Infinity and NaN print without a point and are returned as they are.
  if (point == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // Works leftwards from the point: in 1234567.5 it is at 7, so commas go in at 4 and 1.
  for (int at = static_cast<int>(point) - kGroupDigits; at > 0; at -= kGroupDigits) text.insert(at, ",");
  return text;
}

std::string PriceText(double amount) {
  std::string text = "$" + GroupedAmount(amount);
  std::erase(text, ',');
  return text;
}

std::string SignedCash(double amount) { return (amount < 0 ? "-$" : "+$") + GroupedAmount(amount); }

}  // namespace Tillory::Quornfield
