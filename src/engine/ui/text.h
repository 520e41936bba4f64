// Shaped text in any script: a plain string, or a term that follows the language.
// It understands <color=#RRGGBB>, <b> and line breaks. Setting what it already shows costs nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"
#include "engine/ui/widget.h"

namespace Tillory {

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

  void SetFontSize(float units);
  void SetBold(bool value);
  // One of Anchor's points.
  void SetAlignment(Vec2 value);
  void SetWraps(bool value);
  // A text that does not fit shrinks, down to this share of its size. 1 forbids it.
  void SetMinScale(float value);
  // Off for what a player typed.
  void SetRichText(bool value);
  // An edge that keeps it readable over the world.
  void SetOutline(Color outlineColor, float units);

  // Too large for its rectangle even when shrunk.
  bool Overflows();
  bool LacksGlyph();

 private:
  std::string term;
};

}  // namespace Tillory
