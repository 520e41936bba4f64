#include "monetization/event_parameters.h"

#include <fmt/core.h>

#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

std::string Join(const EventParameters& parameters, std::string_view between) {
  std::string text;
  for (const auto& [name, value] : parameters) {
    text += fmt::format("{}{}{}{}", text.empty() ? "" : ", ", name, between, ToText(value));
  }
  return text;
}

TypedParameters::value_type::second_type ToTyped(const EventValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return static_cast<long long>(*whole);
  if (const float* number = std::get_if<float>(&value)) return static_cast<double>(*number);
  if (const double* number = std::get_if<double>(&value)) return *number;
  return ToText(value);
}

}  // namespace

std::string ToText(const EventValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

TextParameters ToStringDictionary(const EventParameters& parameters) {
  TextParameters texts;
  for (const auto& [name, value] : parameters) texts.emplace_back(name, ToText(value));
  return texts;
}

TypedParameters ConvertToFirebaseParameters(const EventParameters& parameters) {
  TypedParameters typed;
  for (const auto& [name, value] : parameters) typed.emplace_back(name, ToTyped(value));
  return typed;
}

std::string ToSingleString(const EventParameters& parameters) { return Join(parameters, ": "); }

std::string DictionaryToString(const EventParameters& parameters) { return "{" + Join(parameters, " : ") + "}"; }

bool SendStraightToByteBrew(std::string_view eventName, const EventParameters& parameters) {
  ByteBrewService& byteBrew = Service<ByteBrewService>();
  if (!byteBrew.IsInitialized()) return false;
  byteBrew.SendEvent(eventName, ToStringDictionary(parameters));
  return true;
}

}  // namespace Tillory::Quornfield
