// Feeds arbitrary bytes to the MS-NRBF reader as each kind of save. Seed it with tests/fixtures.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/order_type.h"
#include "core/shop_save_data.h"
#include "engine/io/nrbf.h"
#include "store/box_data.h"

namespace Tillory::Quornfield {
namespace {

struct Order {
  OrderType type{};
  int timer = 0;
};
TILLORY_RECORD(Order, type, timer)
TILLORY_NRBF_CLASS(Order, "Tillory.Quornfield.OrderItemAsync")

struct Queue {
  NrbfList<Order> orderedItems;
};
TILLORY_RECORD(Queue, orderedItems)
TILLORY_NRBF_CLASS(Queue, "Tillory.Quornfield.TilloryData")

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
  try {
    FromNrbf<Queue>(input);
  } catch (const FormatError&) {
  }
  return 0;
}

}  // namespace Tillory::Quornfield
