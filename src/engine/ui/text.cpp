/*
 * Turns a string or a term into glyph rectangles in three kept stages: the wording, its shaped
 * glyphs in ems, and their fit into one room. Each setter drops the earliest stage that it spoils,
 * and the next question rebuilds from there. Measuring and painting go through FitInto or Shaped,
 * which refresh the wording first. LineOrigin and PaintGlyphs read the shaped text directly, so
 * they may run only after one of those.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/paint.h"

namespace Tillory {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94f;
// Lets a text fit the very width it was measured at despite rounding. It is also the scale at
// which shrinking stops when the minimum is lower still.
constexpr float kSlack = 0.05f;
// In ems: a line's baseline below its top, and how much of the line's height is empty and may be given up.
constexpr float kBaseline = 0.98f;
constexpr float kLeading = 0.25f;
// Larger glyphs are put on whole pixels.
constexpr int kLargestPhasedGlyph = 26;
constexpr int kLargestGlyph = 192;

// In the world, glyphs come in two sizes: for labels, and for signs that are read from across the street.
int PixelsPerEm(const PaintState& state, float fontSize) {
  constexpr float kSignMetres = 0.12f;
  constexpr int kLabelPixels = 48;
  constexpr int kSignPixels = 112;
  const float size = fontSize * state.canvasScale;
  // Beyond the largest glyph, PaintGlyphs stretches the picture instead.
  if (state.onScreen) return std::clamp(RoundToInt(size), 1, kLargestGlyph);
  return size < kSignMetres ? kLabelPixels : kSignPixels;
}

// Moves the pen onto the pixel grid and answers which of a glyph's phases makes up for it.
int SnapPen(const PaintState& state, int pixelsPerEm, Vec2& pen) {
  if (!state.PixelExact()) return 0;
  const int phases = pixelsPerEm <= kLargestPhasedGlyph ? GlyphKey::kPhases : 1;
  const Vec2 pixel = Transformed(state.transform, pen);
  const float x = std::round(pixel.x * static_cast<float>(phases)) / static_cast<float>(phases);
  // The shift is found in pixels and divided back into units. Were there 4 phases, x = 10.3 would
  // round to 10.25: the pen goes to 10 and phase 1 makes up the quarter.
  pen += (Vec2(std::floor(x), std::round(pixel.y)) - pixel) / state.canvasScale;
  return RoundToInt((x - std::floor(x)) * GlyphKey::kPhases);
}

}  // namespace

struct Text::Fitted {
  Vec2 room;
  float fontSize = 0;
  ShapedText::Block block;
  bool fits = false;
};

void Text::SetText(std::string_view value) {
  // Cleared even if the wording stays the same, or a later parameter or language would replace
  // this text.
  term.clear();
  if (value != wording) Show(std::string(value));
}

void Text::SetTerm(std::string_view value) {
  if (value.empty()) return SetText({});
  if (value == term) return;
  term = value;
  Reword();
}

void Text::SetParameter(std::string_view name, std::string_view value) {
  const auto found = parameters.find(name);
  if (found != parameters.end() && found->second == value) return;
  parameters.insert_or_assign(std::string(name), std::string(value));
  // Without a term the parameter is only stored, for a term set later.
  if (!term.empty()) Reword();
}

void Text::SetParameter(std::string_view name, int value) { SetParameter(name, std::to_string(value)); }

void Text::Reword() {
  wordingRevision = Localization::Revision();
  Show(Localization::Translate(term, parameters));
}

void Text::Show(const std::string& value) {
  if (ChangeLayout(wording, value)) shaped = nullptr;
}

const std::string& Text::GetText() {
  // This may run in the middle of a layout. The canvases hear of a new language by themselves.
  if (!term.empty() && wordingRevision != Localization::Revision()) {
    wordingRevision = Localization::Revision();
    // Assigned directly and not through Show, whose ChangeLayout is meant for changes from outside
    // a layout.
    wording = Localization::Translate(term, parameters);
    shaped = nullptr;
  }
  return wording;
}

std::string Text::PlainText() { return Utf8::Encode(Shaped().Source().characters); }

void Text::SetFontSize(float units) {
  // Shaped glyphs are measured in ems, so a new size spoils only the fit.
  if (ChangeLayout(fontSize, units)) lastFit = nullptr;
}

void Text::SetBold(bool value) {
  if (ChangeLayout(bold, value)) shaped = nullptr;
}

void Text::SetWraps(bool value) {
  if (ChangeLayout(wraps, value)) lastFit = nullptr;
}

void Text::SetMinScale(float value) {
  if (ChangeLayout(minScale, value)) lastFit = nullptr;
}

void Text::SetRichText(bool value) {
  if (ChangeLayout(richText, value)) shaped = nullptr;
}

void Text::SetOutline(Color edge, float units) {
  ChangeLook(outlineColor, edge);
  ChangeLook(outlineWidth, units);
}

bool Text::Overflows() { return !FitInto(Transform()->Size()).fits; }
bool Text::LacksGlyph() { return Shaped().LacksGlyph(); }
bool Text::RightToLeft() { return Shaped().RightToLeft(); }

const ShapedText& Text::Shaped() {
  // Must come before the test of shaped, which it drops when the language has changed.
  const std::string& current = GetText();
  if (!shaped) {
    shaped = ShapedText::Of(current, bold, richText);
    lastFit = nullptr;
  }
  return *shaped;
}

// Tries ever smaller sizes until the text fits without splitting a word, or the minimum is reached
// and taken as it is. At 22 units and a minimum of 0.55 the tries run 22, 20.68, 19.44 and so on
// to 12.1. Only the last room is kept, so the returned reference holds just until another room is
// asked for.
const Text::Fitted& Text::FitInto(Vec2 room) {
  const ShapedText& text = Shaped();
  if (lastFit && lastFit->room == room) return *lastFit;
  Fitted fitted{.room = room};
  for (float scale = 1;; scale = std::max(scale * kShrinkStep, minScale)) {
    fitted.fontSize = fontSize * scale;
    const Vec2 ems = (room + kSlack) / fitted.fontSize;
    fitted.block = text.Wrap(wraps ? ems.x : kUnbounded);
    // The empty part of one line's height may hang out of the room.
    const Vec2 needed = fitted.block.size - Vec2(0, kLeading);
    fitted.fits = fitted.block.lines.empty() || (needed.x <= ems.x && needed.y <= ems.y);
    if ((fitted.fits && !fitted.block.splitsWord) || scale <= std::max(minScale, kSlack)) break;
  }
  lastFit = std::make_shared<const Fitted>(std::move(fitted));
  return *lastFit;
}

std::optional<float> Text::ContentWidth() { return Shaped().Wrap(kUnbounded).size.x * fontSize; }

std::optional<float> Text::ContentHeight(float width) {
  const Fitted& fitted = FitInto({width, kUnbounded});
  // At least one line at full size, so that an empty or shrunk text does not collapse its row.
  return std::max(fitted.block.size.y * fitted.fontSize, ShapedText::kLineHeight * fontSize);
}

Rect Text::BlockIn(const Rect& rect, const Fitted& fitted) const {
  const Vec2 size = fitted.block.size * fitted.fontSize;
  // Alignment shares out the spare room: a block of 60 in 100, aligned to 1, starts at 40. When
  // the text is too large the spare is negative, and a centred text hangs over both sides equally.
  const Vec2 corner = rect.min + (rect.Size() - size) * alignment;
  return {corner, corner + size};
}

// The left end of the line's baseline. Lines that read from the right hang from the right of their block.
Vec2 Text::LineOrigin(const Rect& rect, const Fitted& fitted, size_t line) const {
  const Rect block = BlockIn(rect, fitted);
  const float spare = block.Size().x - fitted.block.lines[line].width * fitted.fontSize;
  // For right-to-left text 0 becomes 1, while 0.5 and 1 stay as they are.
  const float side = shaped->RightToLeft() ? std::max(alignment.x, 1 - alignment.x) : alignment.x;
  const float drop = (kBaseline + shaped->LineSpacing() * static_cast<float>(line)) * fitted.fontSize;
  return {block.min.x + spare * side, block.max.y - drop};
}

Rect Text::TextBounds() {
  const Rect rect = Transform()->LocalRect();
  return BlockIn(rect, FitInto(rect.Size()));
}

void Text::Paint(const PaintState& state, const Rect& rect) {
  if (GetColor().a <= 0) return;
  const Fitted& fitted = FitInto(rect.Size());
  // The outline of the whole text goes first, so that no glyph's edge covers its neighbour.
  if (outlineWidth > 0) PaintGlyphs(state, rect, fitted, true);
  PaintGlyphs(state, rect, fitted, false);
}

void Text::PaintGlyphs(const PaintState& state, const Rect& rect, const Fitted& fitted, bool asOutline) const {
  const int pixelsPerEm = PixelsPerEm(state, fitted.fontSize);
  const bool exact = state.onScreen && pixelsPerEm < kLargestGlyph;
  // An exact picture covers one screen pixel per pixel. Otherwise it is stretched until its em
  // spans the font size: 22 units over 48 pixels is about 0.46 units each.
  const float unitsPerPixel = exact ? 1 / state.canvasScale : fitted.fontSize / static_cast<float>(pixelsPerEm);
  // In 64ths of a picture pixel: 2 units at an exact scale of 1.5 are 3 pixels, or 192.
  const int outline = asOutline ? RoundToInt(outlineWidth / unitsPerPixel * 64) : 0;

  for (size_t i = 0; i < fitted.block.lines.size(); ++i) {
    const ShapedText::Line& line = fitted.block.lines[i];
    Vec2 pen = LineOrigin(rect, fitted, i);
    for (const ShapedText::Glyph& glyph : shaped->Glyphs()) {
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      // Snapping alters this copy and not the pen, so that rounding does not add up along the
      // line. The pen advances before the test for a texture, so glyphs without a picture keep
      // their width.
      Vec2 at = pen + glyph.offset * fitted.fontSize;
      pen.x += glyph.advance * fitted.fontSize;
      const int phase = SnapPen(state, pixelsPerEm, at);
      const GlyphPicture& picture = Fonts::Picture({glyph.font, glyph.index, pixelsPerEm, phase, outline});
      if (!picture.texture) continue;
      // The ink starts opaque because the text's own alpha is multiplied in below; otherwise a
      // text at 0.5 would be painted at 0.25.
      const Color ink =
          asOutline ? outlineColor : shaped->Source().styles[glyph.character].color.value_or(GetColor()).WithAlpha(1);
      state.Add({.rect = {at + picture.rect.min * unitsPerPixel, at + picture.rect.max * unitsPerPixel},
                 .color = ink.WithAlpha(ink.a * GetColor().a),
                 .texture = picture.texture});
    }
  }
}

}  // namespace Tillory
