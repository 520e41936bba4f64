// Feeds arbitrary bytes to what reads stored text: the order queue, its time, and a shop name on its way to the screen.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "store/order_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tillory;
  using namespace Tillory::Quornfield;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (const auto queue = DecodeOrderQueue(input)) {
    if (DecodeOrderQueue(EncodeOrderQueue(*queue)).value().orderedItems != queue->orderedItems) std::abort();
  }
  ParseOrderTime(input);
  const std::u32string characters = RichText::Parse(input, false).characters;
  if (Utf8::Decode(Utf8::Encode(characters)) != characters) std::abort();
  return 0;
}
