// A JSON value whose members keep their order. Most code uses records (engine/io/record.h) in place of this.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tillory {

// Bytes or values that are not what they should be. Its message is one line.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  Json();
  Json(bool flag);
  Json(int number);
  Json(int64_t number);
  Json(float number);
  Json(std::string text);
  Json(const char* text);
  Json(Array elements);
  Json(Members members);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Safe for hostile text. Throws FormatError.
  static Json Parse(std::string_view text);
  // Compact. A float is written in the fewest digits that read back the same; one that is not finite as null.
  std::string Dump() const;
  // The same with a line for each member and element.
  std::string DumpIndented() const;

  bool IsNull() const { return value.index() == 0; }
  // Null unless it holds a T: bool, int64_t, float, std::string, Array or Members.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value);
  }
  // Null unless this is an object with that member.
  const Json* Find(std::string_view key) const;
  // Adds or replaces a member, first making this an object if it is none.
  Json& Set(std::string_view key, Json member);
  // Objects are merged member by member; any other value replaces this one.
  void Overlay(const Json& other);

 private:
  std::variant<std::monostate, bool, int64_t, float, std::string, Array, Members> value;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace Tillory
