// Chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace Tillory {

// A generator of its own, for looks and sounds that must not disturb the game's draws.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state(seed) {}

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // In 0..1, never 1.
  float Value();

 private:
  uint64_t Next();

  uint64_t state;
};

// The game's generator, seeded by the engine.
namespace Random {
Rng& Generator();
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline float Value() { return Generator().Value(); }

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
  return list[Range(0, static_cast<int>(std::size(list)))];
}
}  // namespace Random

}  // namespace Tillory
