/*
 * Parses an MS-NRBF stream into a table of objects by id. The constructor does all of it: it
 * checks the header and takes records until the end record, with each Take call cutting bytes off
 * the front of `rest`. Nested objects recurse from TakeRecord through TakeObject and TakeValues
 * back to TakeRecord, and leave just an id in the slot that held them. Resolve looks that id up
 * later, so a reference may come before its object. Texts are views into the given bytes, which
 * must outlive the Stream.
 */
#include "engine/io/nrbf_stream.h"

#include <cstring>
#include <utility>

#include "engine/io/json.h"

namespace Tillory::Nrbf {
namespace {

// Records at the top have depth 0, so 17 levels are accepted. This bounds the recursion and with
// it the stack.
constexpr int kMaxDepth = 16;
constexpr size_t kMaxMembers = 256;
// Every value takes a byte of the stream, except in a run of nulls, such as the unused end of a list.
constexpr size_t kMaxValuesWithoutBytes = 1 << 16;

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

}  // namespace

Stream::Stream(std::string_view bytes, std::function<bool(std::string_view)> isExpected)
    : rest(bytes), isExpectedClass(std::move(isExpected)), valuesLeft(bytes.size() + kMaxValuesWithoutBytes) {
  Require(Take<RecordType>() == RecordType::Header, "not a saved stream");
  // Only the id is known yet. Whether such an object exists shows when Resolve is asked for it.
  root = ObjectId{Take<int32_t>()};
  Take<int32_t>();
  // && goes from left to right, so the major version is taken before the minor, as they stand in
  // the stream.
  Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion, "unknown stream version");
  for (RecordType type = TakeRecordType(); type != RecordType::End; type = TakeRecordType()) TakeRecord(type, 0);
}

const Stream::Entry& Stream::Resolve(const Value& reference) const {
  const auto* target = std::get_if<ObjectId>(&reference);
  // A value that is no reference at all fails in the same way as an id that is not in the table.
  const auto found = target ? objects.find(target->id) : objects.end();
  Require(found != objects.end(), "a reference leads to no object");
  return found->second;
}

template <class T>
T Stream::Take() {
  T value;
  // Copied because the bytes need not be aligned for T. An enumeration taken this way may hold a
  // number that has no name, so its users must check it.
  std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
  return value;
}

std::string_view Stream::TakeBytes(size_t count) {
  Require(count <= rest.size(), "the stream ends too early");
  // The old `rest` is returned by the exchange and cut to its first `count` bytes: taking 2 of
  // "abcdef" gives "ab" and leaves "cdef".
  return std::exchange(rest, rest.substr(count)).substr(0, count);
}

std::string_view Stream::TakeText() {
  constexpr int kMaxShift = 4 * kLengthBits;
  size_t length = 0;
  for (int shift = 0;; shift += kLengthBits) {
    Require(shift <= kMaxShift, "a text's length is too long");
    const auto byte = Take<uint8_t>();
    // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A fifth byte, at shift 28, is the last one
    // allowed, and TakeBytes then checks the length against what is left.
    length |= static_cast<size_t>(byte & ~kMoreLength) << shift;
    if (byte < kMoreLength) return TakeBytes(length);
  }
}

size_t Stream::TakeCount() {
  const auto count = Take<int32_t>();
  // Checked while still signed, because -1 as a size_t would be enormous.
  Require(count >= 0, "a length is negative");
  return count;
}

// A library may be announced before any record. Its name does not matter to us.
RecordType Stream::TakeRecordType() {
  while (true) {
    const auto type = Take<RecordType>();
    if (type != RecordType::Library) return type;
    Take<int32_t>();
    TakeText();
  }
}

Value Stream::TakePrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      // Taken as a number, since a bool made from a byte other than 0 or 1 would be undefined.
      return Take<uint8_t>() != 0;
    case PrimitiveType::Byte:
      return Take<uint8_t>();
    case PrimitiveType::Int32:
      return Take<int32_t>();
    case PrimitiveType::Single:
      return Take<float>();
  }
  throw FormatError("unexpected primitive type");
}

// Answers the name of the slot's class, if it has one.
std::string_view Stream::TakeTypeDetail(Slot& slot) {
  // The detail's shape depends on the type: one byte for primitives, a name for system classes, a
  // name and a library id for other classes, and nothing for the rest. A wrong guess would misread
  // all that follows.
  Require(slot.type <= BinaryType::PrimitiveArray, "unknown member type");
  if (slot.type == BinaryType::Primitive || slot.type == BinaryType::PrimitiveArray) {
    slot.primitive = Take<PrimitiveType>();
  }
  if (slot.type != BinaryType::SystemClass && slot.type != BinaryType::Class) return {};
  const std::string_view name = TakeText();
  if (slot.type == BinaryType::Class) Take<int32_t>();
  return name;
}

ClassLayout Stream::TakeLayout(bool hasLibrary) {
  ClassLayout layout{TakeText()};
  Require(isExpectedClass(layout.name), "the stream holds an object of an unexpected type");
  const size_t count = TakeCount();
  // Each member's name takes at least one byte, so a larger count must be false. Checked before
  // the resize, so that it cannot claim memory.
  Require(count <= kMaxMembers && count <= rest.size(), "a class has too many members");
  layout.members.resize(count);
  // The stream holds all the names, then all the types, then all the details, so these loops
  // cannot be merged.
  for (Slot& member : layout.members) member.name = TakeText();
  for (Slot& member : layout.members) member.type = Take<BinaryType>();
  for (Slot& member : layout.members) TakeTypeDetail(member);
  if (hasLibrary) Take<int32_t>();
  return layout;
}

Instance Stream::TakeInstance(int32_t id, RecordType type, int depth) {
  // ClassWithId names an earlier object whose class it shares. Other records bring their own
  // layout, which is stored before the values are read, so a nested object may already refer to
  // the one around it.
  const auto found = type == RecordType::ClassWithId
                         ? layouts.find(Take<int32_t>())
                         : layouts.emplace(id, TakeLayout(type == RecordType::ClassWithMembersAndTypes)).first;
  Require(found != layouts.end(), "an object's class was never described");
  const ClassLayout& layout = found->second;
  // The instance points at its layout inside `layouts`, so entries there must not move while more
  // are added.
  return {&layout, TakeValues(layout.members.size(), [&](size_t i) { return layout.members[i]; }, depth)};
}

Array Stream::TakeArray(RecordType type, int depth) {
  if (type == RecordType::Array) {
    Require(Take<uint8_t>() == kSingleDimensionArray && Take<int32_t>() == 1, "unexpected kind of array");
  }
  const size_t length = TakeCount();
  Slot element;
  // In a general array the element type comes after the length. A primitive array has no such
  // byte, just the primitive type that TakeTypeDetail reads.
  if (type == RecordType::Array) element.type = Take<BinaryType>();
  if (type == RecordType::PrimitiveArray) element.type = BinaryType::Primitive;
  const std::string_view elementClass = TakeTypeDetail(element);
  return {elementClass, TakeValues(length, [&](size_t) { return element; }, depth)};
}

std::vector<Value> Stream::TakeValues(size_t count, const std::function<Slot(size_t)>& slotAt, int depth) {
  Require(count <= valuesLeft, "a length is larger than the stream");
  // Shared by the whole stream, so many long runs of nulls cannot add up: 100 bytes allow 65,636
  // values in all.
  valuesLeft -= count;
  std::vector<Value> values;
  while (values.size() < count) {
    // Primitive members and elements stand as bare bytes, without a record type in front.
    if (const Slot slot = slotAt(values.size()); slot.type == BinaryType::Primitive) {
      values.push_back(TakePrimitive(slot.primitive));
      continue;
    }
    const RecordType type = TakeRecordType();
    if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
      const size_t nulls = type == RecordType::NullRun ? TakeCount() : Take<uint8_t>();
      // One run fills several slots. With 3 of 8 values read, a run of 5 completes them and a run
      // of 6 throws.
      Require(nulls <= count - values.size(), "a run of nulls is too long");
      values.resize(values.size() + nulls);
    } else {
      values.push_back(TakeRecord(type, depth + 1));
    }
  }
  return values;
}

Stream::Entry Stream::TakeObject(int32_t id, RecordType type, int depth) {
  switch (type) {
    case RecordType::String:
      return TakeText();
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      return TakeInstance(id, type, depth);
    case RecordType::Array:
    case RecordType::PrimitiveArray:
    case RecordType::ObjectArray:
    case RecordType::StringArray:
      return TakeArray(type, depth);
    default:
      // Also catches numbers that name no record type, and runs of nulls outside an object or
      // array.
      throw FormatError("unexpected record");
  }
}

Value Stream::TakeRecord(RecordType type, int depth) {
  Require(depth <= kMaxDepth, "objects are nested too deeply");
  // Nulls and typed primitives carry no id, so they are dealt with before one is taken.
  if (type == RecordType::Null) return {};
  if (type == RecordType::TypedPrimitive) return TakePrimitive(Take<PrimitiveType>());
  const auto id = Take<int32_t>();
  if (type != RecordType::Reference) {
    // The object enters the table after all it contains has been read, so inner objects are stored
    // first. An id used twice is refused, or a reference to it would be ambiguous.
    Require(objects.emplace(id, TakeObject(id, type, depth)).second, "two objects have the same id");
  }
  return ObjectId{id};
}

}  // namespace Tillory::Nrbf
