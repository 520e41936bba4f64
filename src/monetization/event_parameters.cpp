/*
 * Turns an event's values into typed parameters for Firebase, or into a dictionary of strings that
 * goes straight to ByteBrew.
 */
#include "monetization/event_parameters.h"

#include <fmt/core.h>

#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

// An int widens to long long and a float to double, so numbers stay numbers; any other kind of
// value goes out as its text.
TypedParameters::value_type::second_type ToTyped(const EventValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return static_cast<long long>(*whole);
  if (const float* number = std::get_if<float>(&value)) return static_cast<double>(*number);
  if (const double* number = std::get_if<double>(&value)) return *number;
  return ToText(value);
}

}  // namespace

TypedParameters ConvertToFirebaseParameters(const EventParameters& parameters) {
  TypedParameters typed;
  for (const auto& [name, value] : parameters) typed.emplace_back(name, ToTyped(value));
  return typed;
}

// On false nothing was sent and nothing is kept for later, so the caller has to deal with the
// loss.
bool SendStraightToByteBrew(std::string_view eventName, const EventParameters& parameters) {
  ByteBrewService& byteBrew = Service<ByteBrewService>();
  if (!byteBrew.IsInitialized()) return false;
  byteBrew.SendEvent(eventName, Extensions::ToStringDictionary(parameters));
  return true;
}

}  // namespace Tillory::Quornfield
