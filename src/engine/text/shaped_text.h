// A text turned into glyphs. It is measured in ems, so it is shaped once for every size and width it is shown at.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace Tillory {

class ShapedText {
 public:
  struct Glyph {
    Font font;
    uint32_t index;
    size_t character;
    float advance;
    Vec2 offset;
  };
  // Characters from `begin` up to `end`, without the spaces at which it was broken.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };
  struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
  };

  // Of a single line.
  static constexpr float kLineHeight = 1.25f;

  // Recently used texts are shared.
  static std::shared_ptr<const ShapedText> Of(std::string_view text, bool bold, bool richText);
  explicit ShapedText(RichText text);

  Block Wrap(float maxWidth) const;

  const RichText& Source() const { return source; }
  // Left to right. Those of a line's characters, taken in this order, are that line.
  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  // From one baseline to the next.
  float LineSpacing() const;
  bool RightToLeft() const { return rightToLeft; }
  bool LacksGlyph() const { return lacksGlyph; }

 private:
  void ShapeParagraph(size_t begin, size_t end);
  Line Trimmed(size_t begin, size_t end) const;

  RichText source;
  std::vector<Glyph> glyphs;
  // For each character.
  std::vector<float> advances;
  std::vector<char> breaks;
  bool rightToLeft = false;
  bool tallScript = false;
  bool lacksGlyph = false;
};

}  // namespace Tillory
