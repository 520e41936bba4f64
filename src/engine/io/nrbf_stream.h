// The objects of an MS-NRBF stream as they were written, with their references not yet followed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/nrbf_format.h"

namespace Tillory::Nrbf {

struct ObjectId {
  int32_t id;
};
using Value = std::variant<std::monostate, bool, uint8_t, int32_t, float, ObjectId>;

struct Slot {
  std::string_view name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive{};
};

struct ClassLayout {
  std::string_view name;
  std::vector<Slot> members;
};

struct Instance {
  const ClassLayout* layout;
  std::vector<Value> members;
};

struct Array {
  std::string_view elementClass;  // Empty unless the stream names one.
  std::vector<Value> elements;
};

// Holds views into the bytes it was given. Throws FormatError.
class Stream {
 public:
  using Entry = std::variant<std::string_view, Instance, Array>;

  // Stops at the first class that `isExpected` refuses.
  Stream(std::string_view bytes, std::function<bool(std::string_view)> isExpected);

  Value Root() const { return root; }
  const Entry& Resolve(const Value& reference) const;

 private:
  template <class T>
  T Take();
  std::string_view TakeBytes(size_t count);
  std::string_view TakeText();
  size_t TakeCount();
  RecordType TakeRecordType();
  Value TakePrimitive(PrimitiveType type);
  std::string_view TakeTypeDetail(Slot& slot);
  ClassLayout TakeLayout(bool hasLibrary);
  Instance TakeInstance(int32_t id, RecordType type, int depth);
  Array TakeArray(RecordType type, int depth);
  std::vector<Value> TakeValues(size_t count, const std::function<Slot(size_t)>& slotAt, int depth);
  Entry TakeObject(int32_t id, RecordType type, int depth);
  Value TakeRecord(RecordType type, int depth);

  std::string_view rest;
  std::function<bool(std::string_view)> isExpectedClass;
  size_t valuesLeft;
  Value root;
  std::map<int32_t, ClassLayout> layouts;
  std::map<int32_t, Entry> objects;
};

}  // namespace Tillory::Nrbf
