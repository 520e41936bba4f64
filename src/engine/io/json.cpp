/*
 * Turns JSON text into Json trees and back, and merges trees. Parse lets the library's event
 * parser drive a TreeBuilder, which keeps unfinished containers on a stack and hands each finished
 * value to its parent. Dump and DumpIndented share the recursive Append and differ only in the
 * line prefix they give it. An object is a plain list of members, so Find scans it, and both Set
 * and Overlay rely on Find to pick the member they change.
 */
#include "engine/io/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Tillory {
namespace {

using Library = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

// The 64th open container is accepted and the 65th throws. Parsing does not recurse, but Append,
// copying and destroying a tree do, so this bounds their use of the stack for parsed text.
constexpr size_t kMaxDepth = 64;

// Builds the tree from the parser's events, which come without recursion however deep the text is.
class TreeBuilder : public nlohmann::json_sax<Library> {
 public:
  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    // The parser reports whole numbers without a minus sign here. Json has no unsigned type, so
    // 9223372036854775807 stays whole while 9223372036854775808 becomes a float and loses digits.
    return number > INT64_MAX ? Add(static_cast<float>(number)) : Add(static_cast<int64_t>(number));
  }
  bool number_float(float number, const std::string& /*text*/) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t& /*bytes*/) override { return false; }

  bool start_object(size_t /*size*/) override { return Open(true); }
  bool start_array(size_t /*size*/) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The member starts with a null value, which Add overwrites when the value's own event comes.
    // A repeated key gets a second member, and Find settles which one counts.
    open.back().members.push_back({std::move(name), {}});
    return true;
  }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Library::exception& error) override {
    // Drops the library's error number, and the quoted input, which could be anything.
    std::string_view message = error.what();
    // The library's messages begin like "[json.exception.parse_error.101] ", so the text after the
    // first "] " is kept. When neither mark below is found, both searches give npos and the whole
    // rest stays.
    message.remove_prefix(message.find("] ") + 2);
    throw FormatError(
        std::string(message.substr(0, std::min(message.find("; last read"), message.find(" parsing '")))));
  }

 private:
  struct Container {
    bool isObject;
    Json::Members members;
    Json::Array elements;
  };

  bool Open(bool isObject) {
    if (open.size() == kMaxDepth) throw FormatError("nested too deeply");
    open.push_back({isObject});
    return true;
  }

  bool Close() {
    // Taken off the stack before Add, so that the container lands in its parent and not in itself.
    // For [[1]] the inner array leaves the stack first and is then appended to the outer one.
    Container done = std::move(open.back());
    open.pop_back();
    return done.isObject ? Add(std::move(done.members)) : Add(std::move(done.elements));
  }

  bool Add(Json value) {
    // With nothing open, this is the outermost value, finished, and so the result.
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().isObject) {
      // A key event comes before each value in an object, so there is a last member to fill.
      open.back().members.back().value = std::move(value);
    } else {
      open.back().elements.push_back(std::move(value));
    }
    return true;
  }

  // Containers begun but not yet ended, outermost first.
  std::vector<Container> open;
};

void AppendText(std::string& out, const std::string& text) {
  // Printable ASCII without quotes or backslashes needs no escapes and skips the library. Other
  // text goes through it, with invalid UTF-8 replaced, since the library would otherwise throw.
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  out += plain ? '"' + text + '"' : Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

void AppendFloat(std::string& out, float number) {
  const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
  out += digits;
  // Keeps a whole float a float when it is read back: 3 becomes 3.0. The "e" spares 1e+20, and the
  // "n" spares null.
  if (digits.find_first_of(".en") == std::string::npos) out += ".0";
}

// `line` starts a line at the present depth. It is empty for compact text.
void Append(std::string& out, const Json& json, const std::string& line) {
  // With "\n" at the top, members start with "\n" and four spaces, their children with eight, and
  // the closing bracket goes back to `line`. Compact text stays empty at every depth.
  const std::string innerLine = line.empty() ? line : line + "    ";
  if (const auto* members = json.If<Json::Members>()) {
    out += '{';
    for (const auto& [key, value] : *members) {
      // Right after the opening brace there is no comma. No written value ends in an opening
      // brace, so the last character is enough to tell the first member from later ones.
      if (out.back() != '{') out += ',';
      out += innerLine;
      AppendText(out, key);
      out += line.empty() ? ":" : ": ";
      Append(out, value, innerLine);
    }
    if (!members->empty()) out += line;
    out += '}';
  } else if (const auto* elements = json.If<Json::Array>()) {
    out += '[';
    for (const Json& element : *elements) {
      if (out.back() != '[') out += ',';
      out += innerLine;
      Append(out, element, innerLine);
    }
    if (!elements->empty()) out += line;
    out += ']';
  } else if (const auto* text = json.If<std::string>()) {
    AppendText(out, *text);
  } else if (const auto* number = json.If<float>()) {
    AppendFloat(out, *number);
  } else if (const auto* whole = json.If<int64_t>()) {
    out += std::to_string(*whole);
  } else if (const auto* flag = json.If<bool>()) {
    out += *flag ? "true" : "false";
  } else {
    out += "null";
  }
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
// Without this constructor a literal would turn into a bool, because a pointer converts to bool
// before it converts to std::string. `text` must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking `other` by value means the copy is complete before the old value goes, so a tree may be
// assigned one of its own parts.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

Json Json::Parse(std::string_view text) {
  TreeBuilder builder;
  Library::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump() const {
  std::string out;
  Append(out, *this, "");
  return out;
}

std::string Json::DumpIndented() const {
  std::string out;
  Append(out, *this, "\n");
  return out;
}

const Json* Json::Find(std::string_view key) const {
  const auto* members = If<Members>();
  if (!members) return nullptr;
  // Of two members with one key, the later counts.
  for (auto member = members->rbegin(); member != members->rend(); ++member) {
    if (member->key == key) return &member->value;
  }
  return nullptr;
}

Json& Json::Set(std::string_view key, Json member) {
  // Find only adds const to a member of this object, which is not const here, so the cast is
  // allowed.
  if (const Json* present = Find(key)) return *const_cast<Json*>(present) = std::move(member);
  if (!If<Members>()) value = Members();
  // The reference lasts until the next member is added, which may move the whole list.
  return std::get<Members>(value).emplace_back(std::string(key), std::move(member)).value;
}

void Json::Overlay(const Json& other) {
  // Arrays are replaced whole, and a null in `other` overwrites the value; it does not remove the
  // member.
  if (!If<Members>() || !other.If<Members>()) {
    *this = other;
    return;
  }
  for (const auto& [key, member] : *other.If<Members>()) {
    const Json* present = Find(key);
    // A missing member starts as null, which the inner Overlay replaces whole. {"a":{"b":1,"c":2}}
    // overlaid with {"a":{"c":3}} gives {"a":{"b":1,"c":3}}.
    Set(key, present ? *present : Json()).Overlay(member);
  }
}

}  // namespace Tillory
