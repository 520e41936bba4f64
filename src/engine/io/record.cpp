/*
 * Holds the parts of the JSON record reader and writer that need no template: basic values,
 * vectors, colours and content files. Readers take a JsonCursor, whose chain of parents is walked
 * only on failure, to put the path of the bad value into the FormatError. Cursors point at their
 * parents and at the document, so both must stay alive while reading.
 */
#include "engine/io/record.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace Tillory {
namespace {

// Builds the path from the root down; an empty key stands for a list element. The steps are "",
// "racks", "racks[2]" and "racks[2].position", with no dot before the first key.
std::string PathOf(const JsonCursor& at) {
  if (!at.parent) return std::string(at.key);
  const std::string above = PathOf(*at.parent);
  if (at.key.empty()) return fmt::format("{}[{}]", above, at.index);
  return fmt::format("{}{}{}", above, above.empty() ? "" : ".", at.key);
}

// Reads a few floats from an array, or from an object whose keys are the letters of `names`.
void ReadComponents(const JsonCursor& at, std::string_view names, std::initializer_list<float*> components) {
  const auto* elements = at.json.If<Json::Array>();
  // An array must have exactly one element per letter, while an object may leave letters out. A
  // missing or null component keeps the value it had.
  if (elements ? elements->size() != names.size() : !at.json.If<Json::Members>()) {
    at.Fail(fmt::format("expected {} numbers", names.size()));
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names.substr(i, 1);
    const Json* number = elements ? &(*elements)[i] : at.json.Find(name);
    if (number && !number->IsNull()) ReadJson(at.Child(*number, name), *components.begin()[i]);
  }
}

Json WriteComponents(std::string_view names, std::initializer_list<float> components) {
  Json::Members members;
  // The count of members so far picks the letter, so the components must come in the order of the
  // names.
  for (float component : components) members.push_back({std::string(1, names[members.size()]), component});
  return members;
}

// Returns a reference into the document, not a copy. Fail does not return, so the pointer is set
// when it is read.
template <class T>
const T& Expect(const JsonCursor& at, std::string_view what) {
  const T* value = at.json.If<T>();
  if (!value) at.Fail(fmt::format("expected {}", what));
  return *value;
}

}  // namespace

void JsonCursor::Fail(std::string_view problem) const {
  const std::string path = PathOf(*this);
  throw FormatError(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

// Accepts a float without a fraction: 3.0 gives 3, while 2.5 fails in Expect. The limit of 1e18
// keeps the cast inside int64_t, where a larger float could overflow. Both bounds are inclusive.
int64_t JsonCursor::Integer(int64_t min, int64_t max) const {
  constexpr float kLargestWhole = 1e18f;
  const float* real = json.If<float>();
  const bool wholeFloat = real && std::abs(*real) < kLargestWhole && std::trunc(*real) == *real;
  const int64_t number = wholeFloat ? static_cast<int64_t>(*real) : Expect<int64_t>(*this, "a whole number");
  if (number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

const Json::Array& JsonCursor::Elements() const { return Expect<Json::Array>(*this, "a list"); }

const Json::Members& JsonCursor::Members() const { return Expect<Json::Members>(*this, "an object"); }

void JsonCursor::RejectKeysOtherThan(std::initializer_list<std::string_view> known) const {
  for (const Json::Member& member : Members()) {
    // Fails on the child, so that the message names the unknown key itself.
    if (std::ranges::find(known, member.key) == known.end()) Child(member.value, member.key).Fail("unknown key");
  }
}

void ReadJson(const JsonCursor& at, bool& value) { value = Expect<bool>(at, "true or false"); }

void ReadJson(const JsonCursor& at, float& value) {
  // A number written without a point is parsed as an integer, so both kinds are accepted. Above
  // 16777216 a float can't hold every integer: 16777217 becomes 16777216.
  const int64_t* whole = at.json.If<int64_t>();
  value = whole ? static_cast<float>(*whole) : Expect<float>(at, "a number");
}

void ReadJson(const JsonCursor& at, std::string& value) { value = Expect<std::string>(at, "a text"); }
void ReadJson(const JsonCursor& at, Vec2& value) { ReadComponents(at, "xy", {&value.x, &value.y}); }
void ReadJson(const JsonCursor& at, Vec3& value) { ReadComponents(at, "xyz", {&value.x, &value.y, &value.z}); }
void ReadJson(const JsonCursor& at, Quat& value) {
  ReadComponents(at, "xyzw", {&value.x, &value.y, &value.z, &value.w});
}
void ReadJson(const JsonCursor& at, Json& value) { value = at.json; }

void ReadJson(const JsonCursor& at, Color& value) {
  const std::string* text = at.json.If<std::string>();
  if (!text) return ReadComponents(at, "rgba", {&value.r, &value.g, &value.b, &value.a});
  constexpr std::string_view kPattern = "#RRGGBB";
  uint32_t rgb = 0;
  const char* end = text->data() + text->size();
  // The size is tested first, which makes reading the first two characters valid. Parsing must
  // reach the end: in "#12G456" it stops at the G and the text is refused. Small and capital hex
  // digits both pass.
  if (text->size() != kPattern.size() || text->front() != '#' ||
      std::from_chars(&(*text)[1], end, rgb, 16).ptr != end) {
    at.Fail(fmt::format("expected a colour as {}", kPattern));
  }
  value = Color::Hex(rgb);
}

Json ToJson(const Vec2& value) { return WriteComponents("xy", {value.x, value.y}); }
Json ToJson(const Vec3& value) { return WriteComponents("xyz", {value.x, value.y, value.z}); }
Json ToJson(const Quat& value) { return WriteComponents("xyzw", {value.x, value.y, value.z, value.w}); }
Json ToJson(const Color& value) { return WriteComponents("rgba", {value.r, value.g, value.b, value.a}); }

void FailContent(std::string_view file, std::string_view problem) {
  throw FormatError(fmt::format("content/{}: {}", file, problem));
}

Json LoadContentJson(std::string_view file) {
  const std::optional<std::string> text = Files::Read(ContentPath(file));
  if (!text) FailContent(file, "the file is missing");
  try {
    return Json::Parse(*text);
  } catch (const FormatError& error) {
    // The parser doesn't know the file, so its message is thrown again with the name in front.
    FailContent(file, error.what());
  }
}

}  // namespace Tillory
