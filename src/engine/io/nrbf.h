// Records to and from MS-NRBF streams. A field may be a bool, uint8_t, int, float or text, a record or enumeration
// named with TILLORY_NRBF_VALUE or TILLORY_NRBF_CLASS, a vector or NrbfList of those, or an optional (null when empty).
//
//   std::string bytes = ToNrbf(boxes);
//   auto boxes = FromNrbf<std::vector<BoxData>>(bytes);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/record.h"

namespace Tillory {

// A vector that streams hold as a generic list (backing array, size, version). It can be read but not written.
template <class T>
struct NrbfList : std::vector<T> {
  using std::vector<T>::vector;
  static constexpr bool kIsList = true;
};

// What a stream is expected to hold.
struct NrbfType {
  enum class Kind { Boolean, Byte, Int32, Single, String, Enum, Record, Array, List };

  Kind kind;
  std::string name;
  bool isValue = false;
  // The fields of a record, or the one element type of an array or list.
  std::vector<NrbfType> parts;
  std::string fieldName;
};

std::string WriteNrbf(const NrbfType& type, const Json& value);
// Builds nothing but `type`, and bounds every length, reference and depth. Throws FormatError.
Json ReadNrbf(const NrbfType& type, std::string_view bytes);

template <class T>
NrbfType NrbfTypeOf() {
  using enum NrbfType::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return {Boolean};
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return {Byte};
  } else if constexpr (std::is_same_v<T, int>) {
    return {Int32};
  } else if constexpr (std::is_same_v<T, float>) {
    return {Single};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {String};
  } else if constexpr (std::is_enum_v<T>) {
    return {Enum, NrbfNameOf(static_cast<const T*>(nullptr)).name, true};
  } else if constexpr (Detail::Record<T>) {
    constexpr NrbfName kName = NrbfNameOf(static_cast<const T*>(nullptr));
    NrbfType type{Record, kName.name, kName.isValue};
    [&]<template <class...> class Each, class... Field>(Each<Field...>) {
      ((type.parts.emplace_back(NrbfTypeOf<std::remove_cvref_t<decltype(T{}.*Field::pointer)>>()).fieldName =
            Field::name),
       ...);
    }(Detail::Fields<T>{});
    return type;
  } else if constexpr (Detail::Optional<T>) {
    return NrbfTypeOf<typename T::value_type>();
  } else {
    return {requires {T::kIsList;
  }
  ? List : Array, {}, false, { NrbfTypeOf<typename T::value_type>() }
};
}  // namespace Tillory
}

template <class T>
std::string ToNrbf(const T& value) {
  return WriteNrbf(NrbfTypeOf<T>(), ToJson(value));
}

// Safe for hostile bytes, on any thread. Throws FormatError. Floats and enumerations come back as they were stored.
template <class T>
T FromNrbf(std::string_view bytes) {
  return FromJson<T>(ReadNrbf(NrbfTypeOf<T>(), bytes));
}

}  // namespace Tillory
