// Between UTF-8, in which every text is kept, and code points.
#pragma once

#include <string>
#include <string_view>

namespace Tillory::Utf8 {

// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
// Whatever the device's language.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Tillory::Utf8
