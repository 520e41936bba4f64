/*
 * Shapes text with raqm and breaks it into lines, measured in ems. The constructor looks for
 * Arabic and Thai, marks where lines may break, and has ShapeParagraph append the glyphs of each
 * stretch between newlines and add their advances to the characters they came from. Wrap needs
 * only those advances and break marks, so one shaped text serves many widths. Of shares shaped
 * texts through a cache.
 */
#include "engine/text/shaped_text.h"

#include <linebreak.h>
#include <raqm.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "engine/base/app_static.h"

namespace Tillory {
namespace {

// One em is 256 * 64 = 16384 units, so an advance of 8192 becomes 0.5.
constexpr float kEmsPerUnit = 1.0f / (Fonts::kShapingPixels * 64);
constexpr float kLineSpacing = 1.2f;
// Arabic and Thai stack marks above and below their letters.
constexpr float kTallLineSpacing = 1.45f;
constexpr size_t kMaxCachedTexts = 4096;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u3000'; }
// Zero-width spaces and joiners, marks of direction, variation selectors.
bool IsInvisible(char32_t c) {
  return c < U' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         (c >= 0xFE00 && c <= 0xFE0F);
}
bool IsArabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }
bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// An invisible character stays with the font before it, so that it does not cut a run in two.
std::vector<Font> ChooseFonts(const RichText& text, size_t begin, size_t end) {
  std::vector<Font> fonts;
  for (size_t i = begin; i < end; ++i) {
    const char32_t c = text.characters[i];
    // The first character has no font before it to take over, so it is looked up even when
    // invisible.
    fonts.push_back(IsInvisible(c) && i > begin ? fonts.back() : Fonts::Choose(c, text.styles[i].bold));
  }
  return fonts;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, bool bold, bool richText) {
  static AppStatic<std::map<std::tuple<std::string, bool, bool>, std::shared_ptr<const ShapedText>>> cache;
  // A full cache is emptied at once. Texts still in use live on through their holders' shared
  // pointers.
  if (cache->size() >= kMaxCachedTexts) cache->clear();
  auto& shaped = (*cache)[{std::string(text), bold, richText}];
  if (!shaped)
    shaped = std::make_shared<ShapedText>(richText ? RichText::Parse(text, bold) : RichText::Plain(text, bold));
  return shaped;
}

// The sizes are read from source, not from the moved-from argument; this works because source is
// declared before advances and breaks.
ShapedText::ShapedText(RichText text)
    : source(std::move(text)), advances(source.characters.size()), breaks(source.characters.size()) {
  const std::u32string& characters = source.characters;
  if (characters.empty()) return;
  // A single Arabic letter makes the whole text right to left, all its paragraphs included.
  rightToLeft = std::ranges::any_of(characters, IsArabic);
  tallScript = rightToLeft || std::ranges::any_of(characters, IsThai);

  [[maybe_unused]] static const bool started = (init_linebreak(), true);
  const std::vector<utf32_t> points(characters.begin(), characters.end());
  set_linebreaks_utf32(points.data(), points.size(), nullptr, breaks.data());

  for (size_t begin = 0; begin < characters.size();) {
    // Newlines are never shaped, so their advance stays 0. In "a\n\nb" the stretches are 0 to 1,
    // an empty one at 2 that is skipped, and 3 to 4.
    const size_t end = std::min(characters.find(U'\n', begin), characters.size());
    if (end > begin) ShapeParagraph(begin, end);
    begin = end + 1;
  }
}

void ShapedText::ShapeParagraph(size_t begin, size_t end) {
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  const std::vector<uint32_t> points(source.characters.data() + begin, source.characters.data() + end);
  const std::vector<Font> fonts = ChooseFonts(source, begin, end);
  raqm_set_text(shaper.get(), points.data(), points.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  // Faces are set character by character; raqm splits its runs where the face changes.
  for (size_t i = 0; i < fonts.size(); ++i)
    raqm_set_freetype_face_range(shaper.get(), Fonts::ShapingFace(fonts[i]), i, 1);
  // If layout fails, the paragraph has no glyphs and its characters keep a width of 0.
  if (!raqm_layout(shaper.get())) return;

  size_t count = 0;
  const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
    // An invisible character that the font lacks would otherwise show as the missing-glyph box.
    // Other missing glyphs are kept and reported through lacksGlyph.
    if (glyph.index == 0 && IsInvisible(points[glyph.cluster])) continue;
    lacksGlyph |= glyph.index == 0;
    const float advance = static_cast<float>(glyph.x_advance) * kEmsPerUnit;
    // The cluster counts from the start of the paragraph, the stored index from the start of the
    // text.
    const size_t character = begin + glyph.cluster;
    glyphs.push_back(
        {fonts[glyph.cluster], glyph.index, character, advance, Vec2(glyph.x_offset, glyph.y_offset) * kEmsPerUnit});
    // Several glyphs can share a cluster, so advances add up. The later characters of a ligature
    // keep 0.
    advances[character] += advance;
  }
}

float ShapedText::LineSpacing() const { return tallScript ? kTallLineSpacing : kLineSpacing; }

// Spaces at the very end of the text keep their width; those before a break are dropped with
// theirs.
ShapedText::Line ShapedText::Trimmed(size_t begin, size_t end) const {
  while (end > begin && end < advances.size() && IsSpace(source.characters[end - 1])) --end;
  return {begin, end, std::accumulate(advances.data() + begin, advances.data() + end, 0.0f)};
}

ShapedText::Block ShapedText::Wrap(float maxWidth) const {
  Block block;
  size_t begin = 0;
  size_t lastBreak = 0;
  float width = 0;
  const auto endLine = [&](size_t end) {
    block.lines.push_back(Trimmed(begin, end));
    block.size.x = std::max(block.size.x, block.lines.back().width);
    begin = end;
    width = 0;
  };

  for (size_t i = 0; i < advances.size(); ++i) {
    width += advances[i];
    // Needing i > begin gives each line at least one character, so the loop moves on. Characters
    // without advance stay with the one before them, and spaces may hang over the edge.
    if (width > maxWidth && i > begin && advances[i] > 0 && !IsSpace(source.characters[i])) {
      block.splitsWord |= lastBreak <= begin;
      endLine(lastBreak > begin ? lastBreak : i);
      // Goes back so that the next step measures the new line from its first character. With 0.5
      // em per character and a limit of 2, "ab cd" overflows at "d", ends its line after the
      // space, and resumes at "c".
      i = begin - 1;
    } else if (source.characters[i] == U'\n') {
      endLine(i + 1);
    } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
      lastBreak = i + 1;
    }
  }
  if (begin < advances.size()) endLine(advances.size());
  // Three lines of Latin text are 1.25 + 2 * 1.2 = 3.65 high. An empty text has no lines but still
  // the height of one.
  block.size.y = kLineHeight + LineSpacing() * static_cast<float>(std::max<size_t>(block.lines.size(), 1) - 1);
  return block;
}

}  // namespace Tillory
