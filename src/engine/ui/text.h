// Shaped text in any script: a plain string, or a term that follows the language.
// It understands <color=#RRGGBB>, <b> and line breaks. Setting what it already shows costs nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/localization.h"
#include "engine/ui/widget.h"

namespace Tillory {

class ShapedText;

class Text final : public Graphic {
 public:
  // Drops the term.
  void SetText(std::string_view value);
  // Keeps the parameters. An empty term shows nothing.
  void SetTerm(std::string_view value);
  const std::string& Term() const { return term; }
  void SetParameter(std::string_view name, std::string_view value);
  void SetParameter(std::string_view name, int value);
  // What it says now, with its tags.
  const std::string& GetText();
  // The same without them.
  std::string PlainText();

  void SetFontSize(float units);
  void SetBold(bool value);
  // One of Anchor's points.
  void SetAlignment(Vec2 value) { ChangeLook(alignment, value); }
  void SetWraps(bool value);
  // A text that does not fit shrinks, down to this share of its size. 1 forbids it.
  void SetMinScale(float value);
  // Off for what a player typed.
  void SetRichText(bool value);
  // An edge that keeps it readable over the world.
  void SetOutline(Color edge, float units);

  // Too large for its rectangle even when shrunk.
  bool Overflows();
  bool LacksGlyph();
  bool RightToLeft();
  // What its lines cover of its rectangle.
  Rect TextBounds();

 private:
  struct Fitted;

  std::optional<float> ContentWidth() override;
  std::optional<float> ContentHeight(float width) override;
  void Paint(const PaintState& state, const Rect& rect) override;
  void PaintGlyphs(const PaintState& state, const Rect& rect, const Fitted& fitted, bool asOutline) const;

  void Reword();
  void Show(const std::string& value);
  const ShapedText& Shaped();
  const Fitted& FitInto(Vec2 room);
  Rect BlockIn(const Rect& rect, const Fitted& fitted) const;
  Vec2 LineOrigin(const Rect& rect, const Fitted& fitted, size_t line) const;

  std::string term;
  TermParameters parameters;
  std::string wording;
  int wordingRevision = 0;
  std::shared_ptr<const ShapedText> shaped;
  std::shared_ptr<const Fitted> lastFit;

  float fontSize = 22;
  float minScale = 0.55f;
  Vec2 alignment = Anchor::kCenter;
  Color outlineColor;
  float outlineWidth = 0;
  bool bold = false;
  bool wraps = true;
  bool richText = true;
};

}  // namespace Tillory
