// The colours that the models share, so that everything looks like one set of toys.
#pragma once

#include "engine/base/color.h"

namespace Tillory::Quornfield::Palette {

// The three light neutrals lean warm, with red highest and blue lowest. As with any matte paint
// here, DarkenBelow with its default amount multiplies them by 0.75 at a model's lowest point.
inline constexpr Color kSnow = Color::Hex(0xFBFAF6);
inline constexpr Color kCream = Color::Hex(0xFFF3DA);
inline constexpr Color kSand = Color::Hex(0xE8D5B0);
// From here the greys darken step by step and lean cool: blue is the highest part of each, falling
// from D6 through 96 and 66 to 3D.
inline constexpr Color kSteel = Color::Hex(0xC5CED6);
inline constexpr Color kDarkSteel = Color::Hex(0x7D8996);
inline constexpr Color kSlate = Color::Hex(0x4B5666);
inline constexpr Color kInk = Color::Hex(0x2A2F3D);

// The three woods keep red above green above blue while they darken, so they can stand side by
// side as light and shaded timber.
inline constexpr Color kPaleWood = Color::Hex(0xE6BF87);
inline constexpr Color kWood = Color::Hex(0xC8925A);
inline constexpr Color kDarkWood = Color::Hex(0x8A5A3A);
inline constexpr Color kCardboard = Color::Hex(0xD6A66A);
inline constexpr Color kTape = Color::Hex(0xF0D9A8);
inline constexpr Color kBrick = Color::Hex(0xC9694E);

inline constexpr Color kRed = Color::Hex(0xE5493F);
inline constexpr Color kCoral = Color::Hex(0xF58469);
inline constexpr Color kOrange = Color::Hex(0xF7932E);
inline constexpr Color kYellow = Color::Hex(0xFFCC3E);
inline constexpr Color kLime = Color::Hex(0x9BD14B);
inline constexpr Color kLeaf = Color::Hex(0x5DB54C);
inline constexpr Color kGreen = Color::Hex(0x2E9E63);  // The shop's own.
inline constexpr Color kDarkGreen = Color::Hex(0x1F6B4A);
inline constexpr Color kMint = Color::Hex(0xA9E2C8);
inline constexpr Color kTeal = Color::Hex(0x2AA7A5);
inline constexpr Color kSky = Color::Hex(0x8CCDF2);
inline constexpr Color kBlue = Color::Hex(0x3B82D6);
inline constexpr Color kNavy = Color::Hex(0x2B3F73);
inline constexpr Color kPurple = Color::Hex(0x8B62CF);
inline constexpr Color kPink = Color::Hex(0xF59BBB);

// With Finish::Glass and Finish::Glow.
inline constexpr Color kGlass = Color::Hex(0xCDEEFF, 0.2f);
// Blue is the lowest part, which makes this white slightly warm, while the glass above leans
// towards blue.
inline constexpr Color kLamp = Color::Hex(0xFFF8E0);

}  // namespace Tillory::Quornfield::Palette
