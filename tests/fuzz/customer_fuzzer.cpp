// Feeds arbitrary text to the reader of customer.json.
#include <cstdint>
#include <cstdlib>

#include "customers/customer_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Tillory::Quornfield::CustomerData;
  const auto read = CustomerData::Parse({reinterpret_cast<const char*>(data), size});
  if (!read) return 0;
  // Whoever is accepted must be accepted again after a save.
  const auto again = CustomerData::Parse(read->ToText());
  if (!again || again->customerStateDatas.size() != read->customerStateDatas.size()) std::abort();
  return 0;
}
