// A weighted coin. Every question throws it anew.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/random.h"

namespace Tillory::Quornfield {

struct BinomialProbability {
  static constexpr uint8_t kCertain = 100;

  constexpr explicit BinomialProbability(uint8_t percentage = kCertain / 2)
      : favourValue(std::min(percentage, kCertain)) {}

  bool IsFirstCaseTrue() const { return Random::Range(0, kCertain) < favourValue; }
  bool IsSecondCaseTrue() const { return !IsFirstCaseTrue(); }

  // The chance of the first case, in percent.
  uint8_t favourValue;
};

}  // namespace Tillory::Quornfield
