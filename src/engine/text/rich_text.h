// Text with <color=#RRGGBB> and <b> tags, taken apart. Anything else between angle brackets is just text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Tillory {

struct RichText {
  struct Style {
    std::optional<Color> color;
    bool bold = false;
  };

  static RichText Parse(std::string_view text, bool bold);
  static RichText Plain(std::string_view text, bool bold);

  std::u32string characters;
  // One for each character.
  std::vector<Style> styles;
};

}  // namespace Tillory
