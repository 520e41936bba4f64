// A set of the 32 layers that objects can be on.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Tillory {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  uint32_t bits = 0;

  // Layer 3 sets the bit worth 8. Each layer must be 0 to 31, as a shift by 32 or more is
  // undefined.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }
  static constexpr LayerMask All() { return {~0u}; }

  // The range is tested before the shift, so -1 or 32 gives false.
  constexpr bool Has(int layer) const { return layer >= 0 && layer < kLayerCount && ((bits >> layer) & 1u) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
};

}  // namespace Tillory
