/*
 * Builds a Json value of an expected type from an MS-NRBF stream. ReadNrbf first lets Stream parse
 * all the bytes into a table of objects, refusing classes that the type does not mention. Builder
 * then walks the expected type and looks up each part in that table. A shared object is copied
 * again at each use, and a budget bounds the total of those copies.
 */
#include <algorithm>
#include <span>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_stream.h"

namespace Tillory {
namespace {

using namespace Nrbf;
using Kind = NrbfType::Kind;

// Many references to one large object must not blow a small stream up into a huge value.
constexpr size_t kMaxGrowth = 8;
// Gives small streams room to share objects: 100 bytes get 65,536 + 800 = 66,336 units.
constexpr size_t kMinBudget = 1 << 16;

bool IsNameOf(const NrbfType& type, std::string_view name) {
  // The stream's name goes on with the element's assembly, which is not compared. The comma ends
  // the element's name, so that "Box" does not match "BoxData".
  if (type.kind == Kind::List)
    return name.starts_with("System.Collections.Generic.List`1[[" + type.parts[0].name + ",");
  // Arrays and plain values have no name of their own, and an empty name from the stream must not
  // match them.
  return !name.empty() && name == type.name;
}

// Lets through a class named anywhere in the type. Whether it stands in the right place is checked
// later, by InstanceOf.
bool Mentions(const NrbfType& type, std::string_view name) {
  return IsNameOf(type, name) ||
         std::ranges::any_of(type.parts, [&](const auto& part) { return Mentions(part, name); });
}

[[noreturn]] void FailType(const NrbfType& type) {
  // Elements of arrays and lists have no field name, so they get the general message, as the
  // outermost value does.
  throw FormatError(type.fieldName.empty() ? "the stream holds another type" : type.fieldName + " has another type");
}

template <class T, class Variant>
const T& Expect(const NrbfType& type, const Variant& value) {
  if (!std::holds_alternative<T>(value)) FailType(type);
  return std::get<T>(value);
}

// A member that the stream's class lacks reads as null.
Value MemberOf(const Instance& instance, std::string_view name) {
  const auto& slots = instance.layout->members;
  const auto found = std::ranges::find(slots, name, &Slot::name);
  // A slot and its value have the same index, because the stream's values are read slot by slot.
  return found == slots.end() ? Value() : instance.members[found - slots.begin()];
}

// Follows the expected type, never the stream, so a cycle of references cannot keep it going.
class Builder {
 public:
  Builder(const Stream& objects, size_t streamSize) : stream(objects), budget(kMinBudget + streamSize * kMaxGrowth) {}

  Json Build(const NrbfType& type, const Value& value) {
    Spend(1);
    // Null is accepted for every kind, and costs one unit like any other value.
    if (std::holds_alternative<std::monostate>(value)) return {};
    switch (type.kind) {
      case Kind::Boolean:
        return Expect<bool>(type, value);
      case Kind::Byte:
        return int{Expect<uint8_t>(type, value)};
      case Kind::Int32:
        return Expect<int32_t>(type, value);
      case Kind::Single:
        return Expect<float>(type, value);
      case Kind::String:
        return BuildText(Expect<std::string_view>(type, stream.Resolve(value)));
      case Kind::Enum:
        // An enumeration is stored as an object with one member that holds its number, so it is
        // looked up like a record.
        return Expect<int32_t>(type, MemberOf(InstanceOf(type, value), kEnumValueMember));
      case Kind::Record:
        return BuildRecord(type, InstanceOf(type, value));
      case Kind::Array:
        return BuildElements(type, ElementsOf(type, value));
      case Kind::List:
        return BuildList(type, InstanceOf(type, value));
    }
    FailType(type);
  }

 private:
  void Spend(size_t amount) {
    // Compared before subtracting, since an unsigned budget would wrap round to a huge one.
    if (amount > budget) throw FormatError("the stream repeats itself too often");
    budget -= amount;
  }

  const Instance& InstanceOf(const NrbfType& type, const Value& value) const {
    const auto& instance = Expect<Instance>(type, stream.Resolve(value));
    if (!IsNameOf(type, instance.layout->name)) FailType(type);
    return instance;
  }

  // The element type is checked too, or an empty array of anything would pass for an empty array of ours.
  std::span<const Value> ElementsOf(const NrbfType& type, const Value& value) const {
    const auto& array = Expect<Array>(type, stream.Resolve(value));
    if (array.elementClass != type.parts[0].name) FailType(type);
    return array.elements;
  }

  Json BuildText(std::string_view text) {
    // Each use copies the text, so each is paid for by length. A text of 1,000 bytes with 1,000
    // references of 5 bytes makes a stream of about 6,000 bytes and a budget near 113,500; the
    // copies would need 1,000,000, so it throws.
    Spend(text.size());
    return std::string(text);
  }

  Json BuildRecord(const NrbfType& type, const Instance& instance) {
    Json::Members members;
    // The expected type sets the fields and their order; members that only the stream has are
    // ignored.
    for (const NrbfType& field : type.parts) {
      members.push_back({field.fieldName, Build(field, MemberOf(instance, field.fieldName))});
    }
    return members;
  }

  Json BuildElements(const NrbfType& type, std::span<const Value> values) {
    Json::Array elements;
    for (const Value& value : values) elements.push_back(Build(type.parts[0], value));
    return elements;
  }

  Json BuildList(const NrbfType& type, const Instance& list) {
    const std::span<const Value> backing = ElementsOf(type, MemberOf(list, "_items"));
    const int32_t size = Expect<int32_t>(type, MemberOf(list, "_size"));
    // The array may have spare room at its end. With 4 slots and a size of 3 the last slot is
    // skipped; a size of 5 throws.
    if (size < 0 || size > std::ssize(backing)) throw FormatError("a list is longer than its array");
    return BuildElements(type, backing.first(size));
  }

  const Stream& stream;
  size_t budget;
};

}  // namespace

Json ReadNrbf(const NrbfType& type, std::string_view bytes) {
  // The constructor parses everything, so a broken record throws even if the result would not have
  // used it.
  const Stream stream(bytes, [&type](std::string_view name) { return Mentions(type, name); });
  return Builder(stream, bytes.size()).Build(type, stream.Root());
}

}  // namespace Tillory
