/*
 * Splits marked-up text into code points and a style for each. Parse keeps a stack of open styles:
 * a recognized tag changes the stack and vanishes from the text, and other characters take the
 * style on top.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace Tillory {
namespace {

std::optional<Color> ColorOfTag(std::string_view tag) {
  constexpr std::string_view kOpening = "color=#";
  constexpr size_t kDigits = 6;
  if (!tag.starts_with(kOpening) || tag.size() != kOpening.size() + kDigits) return std::nullopt;
  uint32_t rgb = 0;
  const char* end = tag.data() + tag.size();
  // Parsing has to reach the end, so "color=#12G456", which stops at the G, is no tag.
  if (std::from_chars(tag.data() + kOpening.size(), end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

// False when it is no tag of ours.
bool ApplyTag(std::string_view tag, std::vector<RichText::Style>& open) {
  if (const std::optional<Color> color = ColorOfTag(tag)) {
    // The new style copies the other property from the top, so nested tags add up.
    open.push_back({color, open.back().bold});
  } else if (tag == "b") {
    open.push_back({open.back().color, true});
  } else if (tag != "/b" && tag != "/color") {
    return false;
  } else if (open.size() > 1) {
    open.pop_back();
  }
  return true;
}

}  // namespace

RichText RichText::Plain(std::string_view text, bool bold) {
  RichText plain{Utf8::Decode(text)};
  plain.styles.assign(plain.characters.size(), {.bold = bold});
  return plain;
}

RichText RichText::Parse(std::string_view text, bool bold) {
  const std::u32string source = Utf8::Decode(text);
  std::vector<Style> open{{.bold = bold}};
  RichText rich;
  for (size_t i = 0; i < source.size(); ++i) {
    const size_t close = source[i] == U'<' ? source.find(U'>', i) : std::u32string::npos;
    if (close != std::u32string::npos && ApplyTag(Utf8::Encode(source.substr(i + 1, close - i - 1)), open)) {
      i = close;
      continue;
    }
    // After a failed match only the "<" becomes text and the scan goes on behind it, so "<<b>"
    // still yields a bracket and a bold tag.
    rich.characters += source[i];
    rich.styles.push_back(open.back());
  }
  return rich;
}

}  // namespace Tillory
