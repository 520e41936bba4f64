/*
 * Opens font files on demand, picks a font for a character and turns glyphs into white pictures
 * whose alpha is the glyph's coverage. One Library holds the FreeType handle, separate faces for
 * shaping and drawing, and the finished pictures. Picture looks its key up there first; on a miss,
 * Draw loads the outline, adjusts and renders it, and PictureOf copies the bitmap into a texture.
 * Choose asks the fonts in turn through Covers, so a question about a character can open a font
 * file and throw if it cannot be read.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/base/app_static.h"
#include "engine/io/folders.h"
#include "engine/render/texture.h"
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Tillory::Fonts {
namespace {

// In the order of Font.
constexpr std::array kFiles{"fonts/Nunito_600SemiBold.ttf", "fonts/Nunito_800ExtraBold.ttf",
                            "fonts/NotoSansArabic-Bold.ttf", "fonts/NotoSansThai-Bold.ttf", "fonts/wqy-microhei.ttc"};
// FreeType keeps scaled outlines in 26.6 fixed point, so 64 units make one pixel.
constexpr int kSubpixels = 64;
// A clear rim, so that filtering does not cut a glyph's edge.
constexpr int kMargin = 1;
// The East Asian font comes in one light weight: this share of an em brings it up to the others.
constexpr float kEastAsianThickening = 0.02f;

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType could not start");
  }
  // Closes the faces too.
  ~Library() { FT_Done_FreeType(handle); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  FT_Library Handle() const { return handle; }
  // Shaping and drawing each have faces of their own, since a face has one size at a time.
  FT_Face ForShaping(Font font) { return Opened(shaping, font); }
  FT_Face ForDrawing(Font font) { return Opened(drawing, font); }

  // Picture hands out references into this map. A std::map keeps them valid while other entries
  // are added, which a hash map with open addressing would not.
  std::map<GlyphKey, GlyphPicture> pictures;

 private:
  using Faces = std::array<FT_Face, kFiles.size()>;

  FT_Face Opened(Faces& faces, Font font) const {
    FT_Face& face = faces[static_cast<size_t>(font)];
    if (face) return face;
    const std::string path = AssetPath(kFiles[static_cast<size_t>(font)]).string();
    if (FT_New_Face(handle, path.c_str(), 0, &face) != 0) throw std::runtime_error("Cannot read the font " + path);
    // The shaping faces stay at this size, and the conversion from glyph units to ems relies on
    // it. Draw sets its own size before it loads a glyph.
    FT_Set_Pixel_Sizes(face, 0, kShapingPixels);
    return face;
  }

  FT_Library handle = nullptr;
  Faces shaping{};
  Faces drawing{};
};
AppStatic<Library> library;

void Stroke(FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library->Handle(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Keeps the outer border, which is the glyph grown by the radius. On success the old glyph is
  // freed and the pointer replaced; on failure the caller still holds the plain glyph.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};
  Bitmap pixels(width + 2 * kMargin, height + 2 * kMargin, kWhite.WithAlpha(0));
  for (int y = 0; y < height; ++y) {
    // Rows lie pitch bytes apart, which can be more than the width.
    const unsigned char* row = glyph.bitmap.buffer + static_cast<ptrdiff_t>(y) * glyph.bitmap.pitch;
    for (int x = 0; x < width; ++x) pixels.At(x + kMargin, y + kMargin).a = row[x];
  }
  // The y axis points up and glyph.top is the height of the top row above the baseline. A bitmap
  // 10 high with top 8 and left 1 gets its corner at (0, -3), and with the margins the rect
  // reaches up to 9.
  const Vec2 corner(glyph.left - kMargin, glyph.top - height - kMargin);
  const Rect rect{corner, corner + pixels.Size()};
  return {Texture::From(std::move(pixels)), rect};
}

GlyphPicture Draw(const GlyphKey& key) {
  FT_Face face = library->ForDrawing(key.font);
  FT_Set_Pixel_Sizes(face, 0, key.pixelsPerEm);
  if (FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  if (key.font == Font::EastAsian) {
    // At 40 pixels per em this is 0.02 * 40 * 64 = 51.2, rounded to 51 units, or about 0.8 of a
    // pixel.
    FT_Outline_Embolden(&outline, RoundToInt(kEastAsianThickening * static_cast<float>(key.pixelsPerEm * kSubpixels)));
  }
  // Multiplying before the integer division keeps the fraction: phases 0, 1 and 2 move the outline
  // by 0, 21 and 42 units.
  FT_Outline_Translate(&outline, key.phase * kSubpixels / GlyphKey::kPhases, 0);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (key.outline > 0) Stroke(glyph, key.outline);
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
  // Takes ownership after the conversion, because a successful conversion replaces the pointer.
  // After a failed one it frees the outline glyph, which must not be read as a bitmap.
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
  return drawn ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace

// FreeType returns index 0 for a character that the font does not map.
bool Covers(Font font, char32_t character) { return FT_Get_Char_Index(library->ForShaping(font), character) != 0; }

Font Choose(char32_t character, bool bold) {
  const Font first = bold ? Font::Bold : Font::Regular;
  for (const Font font : {first, Font::Arabic, Font::Thai, Font::EastAsian}) {
    if (Covers(font, character)) return font;
  }
  return first;
}

FT_Face ShapingFace(Font font) { return library->ForShaping(font); }

const GlyphPicture& Picture(const GlyphKey& key) {
  const auto found = library->pictures.find(key);
  // A glyph that could not be drawn is stored as an empty picture too, so it is not tried again.
  return found != library->pictures.end() ? found->second : library->pictures.emplace(key, Draw(key)).first->second;
}

}  // namespace Tillory::Fonts
