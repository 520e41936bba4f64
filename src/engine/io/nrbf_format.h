// The numbers of the MS-NRBF format, shared by its reader and its writer.
#pragma once

#include <bit>
#include <cstdint>

namespace Tillory::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they are.");

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class PrimitiveType : uint8_t { Boolean = 1, Byte = 2, Int32 = 8, Single = 11 };

inline constexpr uint8_t kSingleDimensionArray = 0;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr char kEnumValueMember[] = "value__";

// A text's length is written seven bits at a time, lowest first; the eighth bit says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr uint8_t kMoreLength = 0x80;

}  // namespace Tillory::Nrbf
