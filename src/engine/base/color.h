// A colour in sRGB with straight alpha, each channel in 0..1.
#pragma once

#include <cstdint>

namespace Tillory {

// Channels are plain floats that no operation clamps, so a factor outside 0..1 in Mixed
// overshoots.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Channel keeps only the low byte, which drops the higher channels left by the shift: 0xFF8000
    // gives 1, about 0.502 and 0.
    return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Mixed(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color Lighter(float t) const { return Mixed({1, 1, 1, a}, t); }
  constexpr Color Darker(float t) const { return Mixed({0, 0, 0, a}, t); }
  // This colour painted on top of another.
  constexpr Color Over(Color below) const {
    // Half-opaque white over half-opaque black has alpha 0.5 + 0.5 * 0.5 = 0.75 and a white share
    // of 0.5 / 0.75, two thirds. With both fully clear the share would be 0 / 0, so `below` is
    // returned.
    const float alpha = a + below.a * (1 - a);
    return alpha > 0 ? below.Mixed(*this, a / alpha).WithAlpha(alpha) : below;
  }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;

 private:
  static constexpr float Channel(uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Tillory
