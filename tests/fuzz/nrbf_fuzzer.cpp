// Feeds arbitrary bytes to the MS-NRBF reader as each kind of save. Seed it with tests/fixtures.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/shop_save_data.h"
#include "engine/io/nrbf.h"
#include "store/box_data.h"
#include "store/order_data.h"

namespace Tillory::Quornfield {
namespace {

// Whatever is accepted must be written, and read again, without change.
template <class Rewrite>
void Try(std::string_view bytes, Rewrite rewrite) {
  std::string once;
  try {
    once = rewrite(bytes);
  } catch (const FormatError&) {
    return;
  }
  if (rewrite(once) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Try(input, [](std::string_view bytes) { return ShopSaveData::Decode(bytes).Encode(); });
  Try(input, [](std::string_view bytes) { return EncodeBoxData(DecodeBoxData(bytes)); });
  DecodeOrderFile(input);
  return 0;
}

}  // namespace Tillory::Quornfield
