// Records to and from JSON. A field may be a bool, a number, a text, an enumeration, a Vec2, Vec3, Quat or Color,
// a record described with TILLORY_RECORD, or a vector, array, optional or map (by text or enumeration) of those.
//
//   std::string text = ToJsonText(rackData);                 compact, fields in order, enumerations as numbers
//   auto data = FromJsonText<RackData>(text);                missing fields keep their defaults, unknown are ignored
//   auto steps = LoadContent<TutorialData>("tutorial.json"); an unknown key is an error too
#pragma once

#include <boost/describe/members.hpp>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/math.h"
#include "engine/io/describe.h"
#include "engine/io/json.h"

namespace Tillory {

// A place in a document that is being read, so that a failure can say where it is.
struct JsonCursor {
  const Json& json;
  // For content and settings: unknown keys, and numbers that name no member of their enumeration, are errors.
  bool strict = false;
  const JsonCursor* parent = nullptr;
  std::string_view key;
  size_t index = 0;

  JsonCursor Child(const Json& child, std::string_view childKey, size_t childIndex = 0) const {
    return {child, strict, this, childKey, childIndex};
  }
  // Throws FormatError: "racks[2].position: expected a number".
  [[noreturn]] void Fail(std::string_view problem) const;

  int64_t Integer(int64_t min, int64_t max) const;
  const Json::Array& Elements() const;
  const Json::Members& Members() const;
  void RejectKeysOtherThan(std::initializer_list<std::string_view> known) const;
};

// Vectors read from {"x":..} or [..]; colours from {"r":..} or "#RRGGBB". Overload these two for a type of your own.
void ReadJson(const JsonCursor& at, bool& value);
void ReadJson(const JsonCursor& at, float& value);
void ReadJson(const JsonCursor& at, std::string& value);
void ReadJson(const JsonCursor& at, Vec2& value);
void ReadJson(const JsonCursor& at, Vec3& value);
void ReadJson(const JsonCursor& at, Quat& value);
void ReadJson(const JsonCursor& at, Color& value);
void ReadJson(const JsonCursor& at, Json& value);
Json ToJson(const Vec2& value);
Json ToJson(const Vec3& value);
Json ToJson(const Quat& value);
Json ToJson(const Color& value);

namespace Detail {

template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept NamedEnum = requires { EnumMemberList(T{}); } || boost::describe::has_describe_enumerators<T>::value;
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class E>
E ReadEnum(const JsonCursor& at) {
  if constexpr (NamedEnum<E>) {
    if (const std::string* name = at.json.If<std::string>()) {
      if (const std::optional<E> value = ParseEnum<E>(*name)) return *value;
      at.Fail("unknown name \"" + *name + "\"");
    }
  }
  const int64_t number = at.Integer(INT32_MIN, INT32_MAX);
  if constexpr (NamedEnum<E>) {
    if (at.strict && !EnumFromInt<E>(number)) at.Fail("not one of the allowed values");
  }
  return static_cast<E>(number);
}

}  // namespace Detail

template <class T>
void ReadJson(const JsonCursor& at, T& value) {
  if constexpr (std::is_enum_v<T>) {
    value = Detail::ReadEnum<T>(at);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(at.Integer(std::numeric_limits<T>::min(), static_cast<int64_t>(kMax)));
  } else if constexpr (Detail::Record<T>) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
      at.Members();
      if (at.strict) at.RejectKeysOtherThan({Field::name...});
      const auto read = [&](std::string_view name, auto& field) {
        if (const Json* member = at.json.Find(name); member && !member->IsNull()) {
          ReadJson(at.Child(*member, name), field);
        }
      };
      (read(Field::name, value.*Field::pointer), ...);
    }(Detail::Fields<T>{});
  } else if constexpr (Detail::Optional<T>) {
    value.reset();
    if (!at.json.IsNull()) ReadJson(at, value.emplace());
  } else if constexpr (Detail::Map<T>) {
    for (const Json::Member& member : at.Members()) {
      typename T::key_type key{};
      ReadJson(at.Child(member.key, member.key), key);
      ReadJson(at.Child(member.value, member.key), value[key]);
    }
  } else {
    const Json::Array& elements = at.Elements();
    if constexpr (requires { value.resize(0); }) value.resize(elements.size());
    if (value.size() != elements.size()) at.Fail("expected " + std::to_string(value.size()) + " elements");
    for (size_t i = 0; i < elements.size(); ++i) {
      typename T::value_type element{};
      ReadJson(at.Child(elements[i], {}, i), element);
      value[i] = std::move(element);
    }
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (Detail::Record<T>) {
    return [&]<template <class...> class List, class... Field>(List<Field...>) {
      Json::Members members;
      members.reserve(sizeof...(Field));
      (members.push_back({Field::name, ToJson(value.*Field::pointer)}), ...);
      return members;
    }(Detail::Fields<T>{});
  } else if constexpr (Detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (Detail::Map<T>) {
    Json::Members members;
    for (const auto& [key, element] : value) members.push_back({key, ToJson(element)});
    return members;
  } else {
    Json::Array elements;
    elements.reserve(value.size());
    for (const typename T::value_type& element : value) elements.push_back(ToJson(element));
    return elements;
  }
}

// Throws FormatError. An enumeration may come back holding any number: check those that a save supplies.
template <class T>
T FromJson(const Json& json, bool strict = false) {
  T value{};
  ReadJson(JsonCursor{json, strict}, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

// Throws FormatError: "content/FILE: PROBLEM". Use it for your own checks, with the key at the start of `problem`.
[[noreturn]] void FailContent(std::string_view file, std::string_view problem);
// A file of content/, parsed.
Json LoadContentJson(std::string_view file);

template <class T>
T LoadContent(std::string_view file) {
  const Json json = LoadContentJson(file);
  try {
    return FromJson<T>(json, true);
  } catch (const FormatError& error) {
    FailContent(file, error.what());
  }
}

}  // namespace Tillory
