/*
 * Advances one 64-bit state per draw and derives integers and floats from it.
 */
#include "engine/base/random.h"

#include "engine/base/app_static.h"

namespace Tillory {

// SplitMix64: the standard library's distributions differ from one implementation to the next.
uint64_t Rng::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15u;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
  return bits ^ (bits >> 31);
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  const auto width = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float Rng::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

Rng& Random::Generator() {
  struct Holder {
    Rng rng{1};
  };
  static AppStatic<Holder> holder;
  return holder->rng;
}

}  // namespace Tillory
