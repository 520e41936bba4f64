// The game's fonts as one fallback chain, and the pictures of their glyphs.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/fwd.h"

struct FT_FaceRec_;

namespace Tillory {

enum class Font : uint8_t { Regular, Bold, Arabic, Thai, EastAsian };

struct GlyphKey {
  // Small glyphs are drawn at this many offsets within a pixel, which keeps their spacing even.
  static constexpr int kPhases = 3;

  Font font = Font::Regular;
  uint32_t index = 0;
  int pixelsPerEm = 0;
  int phase = 0;
  // Above 0, the glyph grown by so many 64ths of a pixel: its outline.
  int outline = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphPicture {
  // White. Null for a glyph without ink.
  Sprite texture;
  // In pixels from the pen.
  Rect rect;
};

namespace Fonts {

// Faces are shaped at this size, and measure in 64ths of a pixel.
inline constexpr int kShapingPixels = 256;

bool Covers(Font font, char32_t character);
// The first of the chain that has the character; the first of all when none has.
Font Choose(char32_t character, bool bold);
FT_FaceRec_* ShapingFace(Font font);
const GlyphPicture& Picture(const GlyphKey& key);

}  // namespace Fonts
}  // namespace Tillory
