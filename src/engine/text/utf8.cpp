/*
 * Converts between UTF-8 and code points and compares texts without regard to case. Decode peels
 * off one code point at a time with DecodeFirst and carries on after malformed input;
 * EqualIgnoringCase decodes both texts and compares them point by point after folding.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>
#include <optional>

namespace Tillory::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;

size_t EncodedLength(char32_t point) { return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4; }

// The text must not be empty.
std::optional<char32_t> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, two to four for a sequence, and a single
  // one for a stray continuation byte.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
  // Keeps the payload of the lead byte. E2 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
  char32_t point = lead & (0x7Fu >> length);
  for (const unsigned char next : text.substr(1, length - 1)) {
    if ((next & ~kPayloadMask) != kContinuation) return std::nullopt;
    point = point << kPayloadBits | (next & kPayloadMask);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // The length check rejects overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  if (surrogate || point > kLastCodePoint || EncodedLength(point) != length) return std::nullopt;
  return point;
}

wint_t Folded(char32_t point) {
  static const locale_t neutral = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // Without that locale, folding follows the one the process has set.
  return neutral ? towupper_l(point, neutral) : std::towupper(point);
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string points;
  while (!text.empty()) {
    const std::optional<char32_t> point = DecodeFirst(text);
    points += point.value_or(kReplacement);
    // After a malformed start only one byte is skipped, so a valid character right behind it
    // survives.
    text.remove_prefix(point ? EncodedLength(*point) : 1);
  }
  return points;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  for (const char32_t point : text) {
    const size_t length = EncodedLength(point);
    size_t shift = (length - 1) * kPayloadBits;
    // The cast keeps the low byte, which holds the length marker: 0xFF00 >> 2 is 0x3FC0, leaving
    // 0xC0.
    bytes += static_cast<char>((length == 1 ? 0 : 0xFF00u >> length) | point >> shift);
    while (shift > 0) {
      shift -= kPayloadBits;
      bytes += static_cast<char>(kContinuation | (point >> shift & kPayloadMask));
    }
  }
  return bytes;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(Decode(a), Decode(b), {}, Folded, Folded);
}

}  // namespace Tillory::Utf8
