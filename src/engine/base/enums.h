// Names and values of enumerations that were described with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
// Those macros take at most 52 members; TILLORY_ENUM takes any number that run from 0 without gaps.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>
#include <vector>

// Defines `enum class Name` and its table of names. Use it at namespace scope.
#define TILLORY_ENUM(Name, ...)    \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumMemberList(Name) { return #__VA_ARGS__; }

namespace Tillory {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace Detail {
std::vector<std::string_view> SplitMemberList(std::string_view list);

template <class E, template <class...> class List, class... Member>
std::vector<EnumEntry<E>> DescribedEntries(List<Member...>) {
  return {{Member::value, Member::name}...};
}
}  // namespace Detail

// Every member, in declaration order.
template <class E>
const std::vector<EnumEntry<E>>& EnumEntries() {
  static const std::vector<EnumEntry<E>> entries = [] {
    if constexpr (requires { EnumMemberList(E{}); }) {
      std::vector<EnumEntry<E>> list;
      for (std::string_view name : Detail::SplitMemberList(EnumMemberList(E{}))) {
        list.push_back({static_cast<E>(list.size()), name});
      }
      return list;
    } else {
      return Detail::DescribedEntries<E>(boost::describe::describe_enumerators<E>{});
    }
  }();
  return entries;
}

template <class E>
int EnumCount() {
  return static_cast<int>(EnumEntries<E>().size());
}

// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// The member with this number, for numbers that come from outside.
template <class E>
std::optional<E> EnumFromInt(long long number) {
  for (const auto& entry : EnumEntries<E>()) {
    if (static_cast<long long>(entry.value) == number) return entry.value;
  }
  return std::nullopt;
}

}  // namespace Tillory
