// Any bytes are refused, or give records that can be written and read again.
#include <cstdint>

#include "engine/io/json.h"
#include "store/box_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tillory::Quornfield;
  std::string written;
  try {
    written = EncodeBoxData(DecodeBoxData({reinterpret_cast<const char*>(data), size}));
  } catch (const Tillory::FormatError&) {
    return 0;
  }
  DecodeBoxData(written);
  return 0;
}
