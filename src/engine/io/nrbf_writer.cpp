/*
 * Turns a Json value into the bytes of an MS-NRBF stream, guided by an NrbfType that describes
 * each class, field and array. Write puts out the header and the library, then works through a
 * queue: writing one object can add others, and the stream ends when none are left. Class
 * descriptions and texts are written in full once and by id afterwards. The type and the value
 * must outlive the call, as the queue holds only references to them.
 */
#include <deque>
#include <map>
#include <stdexcept>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_format.h"

namespace Tillory {
namespace {

using namespace Nrbf;
using Kind = NrbfType::Kind;

constexpr char kLibraryName[] = "Tillory, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaderId = -1;

std::optional<PrimitiveType> PrimitiveOf(const NrbfType& type) {
  switch (type.kind) {
    case Kind::Boolean:
      return PrimitiveType::Boolean;
    case Kind::Byte:
      return PrimitiveType::Byte;
    case Kind::Int32:
      return PrimitiveType::Int32;
    case Kind::Single:
      return PrimitiveType::Single;
    default:
      return std::nullopt;
  }
}

// Only arrays of primitives and of texts have kinds of their own. An array of records,
// enumerations or arrays counts as Class.
BinaryType BinaryTypeOf(const NrbfType& type) {
  if (PrimitiveOf(type)) return BinaryType::Primitive;
  if (type.kind == Kind::String) return BinaryType::String;
  if (type.kind != Kind::Array) return BinaryType::Class;
  if (PrimitiveOf(type.parts[0])) return BinaryType::PrimitiveArray;
  return type.parts[0].kind == Kind::String ? BinaryType::StringArray : BinaryType::Class;
}

// Values are written where they stand. Classes and arrays get an id there, and follow in the order they were met.
class Writer {
 public:
  std::string Write(const NrbfType& type, const Json& root) {
    Put(RecordType::Header, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    Put(RecordType::Library, kLibraryId);
    PutText(kLibraryName);
    // PutObject may push to the back while it still uses the front. A deque keeps references to
    // its elements valid then, and the front is popped only once it is written.
    for (later.push_back({kRootId, type, root}); !later.empty(); later.pop_front()) {
      PutObject(later.front().id, later.front().type, later.front().value);
    }
    Put(RecordType::End);
    return std::move(out);
  }

 private:
  struct Referenced {
    int32_t id;
    const NrbfType& type;
    const Json& value;
  };

  // Appends the raw bytes of each value, so the type of the argument decides the width: an int32_t
  // takes four bytes, a uint8_t one.
  template <class... T>
  void Put(T... values) {
    (out.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
  }

  // The length counts bytes and goes out in groups, lowest first, each but the last marked with
  // kMoreLength. In groups of seven bits, 300 becomes AC 02.
  void PutText(std::string_view text) {
    size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kMoreLength));
    Put(static_cast<uint8_t>(length));
    out += text;
  }

  void PutTypeDetail(const NrbfType& type) {
    const BinaryType binaryType = BinaryTypeOf(type);
    if (binaryType == BinaryType::Primitive) Put(*PrimitiveOf(type));
    if (binaryType == BinaryType::PrimitiveArray) Put(*PrimitiveOf(type.parts[0]));
    if (binaryType != BinaryType::Class) return;
    PutText(type.kind == Kind::Array ? type.parts[0].name + "[]" : type.name);
    Put(kLibraryId);
  }

  // The first object of a class describes it; later ones point to that one.
  void PutClassHead(int32_t id, const std::string& name, const std::vector<NrbfType>& fields) {
    if (const auto [known, isFirst] = classIds.emplace(name, id); !isFirst) {
      return Put(RecordType::ClassWithId, id, known->second);
    }
    Put(RecordType::ClassWithMembersAndTypes, id);
    PutText(name);
    Put(static_cast<int32_t>(fields.size()));
    // Names, types and details are three separate runs that a reader matches by position, so these
    // loops can't be merged.
    for (const NrbfType& field : fields) PutText(field.fieldName);
    for (const NrbfType& field : fields) Put(BinaryTypeOf(field));
    for (const NrbfType& field : fields) PutTypeDetail(field);
    Put(kLibraryId);
  }

  void PutArray(int32_t id, const NrbfType& element, const Json::Array& values) {
    const auto length = static_cast<int32_t>(values.size());
    if (const auto primitive = PrimitiveOf(element)) {
      Put(RecordType::PrimitiveArray, id, length, *primitive);
    } else {
      constexpr int32_t kRank = 1;
      Put(RecordType::Array, id, kSingleDimensionArray, kRank, length, BinaryTypeOf(element));
      PutTypeDetail(element);
    }
    for (const Json& value : values) PutValue(element, value);
  }

  void PutObject(int32_t id, const NrbfType& type, const Json& value) {
    if (type.kind == Kind::Array) {
      PutArray(id, type.parts[0], *value.If<Json::Array>());
    } else if (type.kind == Kind::Enum) {
      // An enumeration is stored as a class with a single Int32 member.
      PutClassHead(id, type.name, {{.kind = Kind::Int32, .fieldName = kEnumValueMember}});
      Put(FromJson<int32_t>(value));
    } else if (type.kind == Kind::Record) {
      PutClassHead(id, type.name, type.parts);
      for (const NrbfType& field : type.parts) PutValue(field, *value.Find(field.fieldName));
    } else {
      throw std::logic_error("Generic lists are only read");
    }
  }

  void PutString(const std::string& text) {
    // An id is used up only when the text is new: the same text twice gives String 3, then
    // Reference 3.
    if (const auto [known, isFirst] = stringIds.emplace(text, nextId); !isFirst) {
      return Put(RecordType::Reference, known->second);
    }
    Put(RecordType::String, nextId++);
    PutText(text);
  }

  // Primitives go out bare, as the class or array head already gives their type. Null must be
  // tested before the dereferences below. With nextId at 5, a value type is written in place as
  // -5, while another class or array leaves Reference 5 and waits in the queue.
  void PutValue(const NrbfType& type, const Json& value) {
    if (type.kind == Kind::Boolean) return Put(FromJson<bool>(value));
    if (type.kind == Kind::Byte) return Put(FromJson<uint8_t>(value));
    if (type.kind == Kind::Int32) return Put(FromJson<int32_t>(value));
    if (type.kind == Kind::Single) return Put(FromJson<float>(value));
    if (value.IsNull()) return Put(RecordType::Null);
    if (type.kind == Kind::String) return PutString(*value.If<std::string>());
    if (type.isValue) return PutObject(-nextId++, type, value);
    later.push_back({nextId, type, value});
    Put(RecordType::Reference, nextId++);
  }

  std::string out;
  // The root and the library hold 1 and 2, so the first free id is 3.
  int32_t nextId = kLibraryId + 1;
  std::deque<Referenced> later;
  std::map<std::string, int32_t> classIds;
  std::map<std::string, int32_t> stringIds;
};

}  // namespace

std::string WriteNrbf(const NrbfType& type, const Json& value) { return Writer().Write(type, value); }

}  // namespace Tillory
