// The named values of an analytics event, in the order they are sent, and their forms for each back end.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/qf_extensions.h"
#include "engine/base/enums.h"
#include "platform/analytics.h"

namespace Tillory::Quornfield {

using EventValue = std::variant<int, float, double, bool, std::string>;
//   {{"level", 3}, {"currencyName", "cash"}, {"currencySink", LoweredName(sink)}}
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// Numbers in their shortest form, switches as "True" and "False".
std::string ToText(const EventValue& value);
TextParameters ToStringDictionary(const EventParameters& parameters);
TypedParameters ConvertToFirebaseParameters(const EventParameters& parameters);
// "a: 1, b: 2"
std::string ToSingleString(const EventParameters& parameters);
// "{a : 1, b : 2}"
std::string DictionaryToString(const EventParameters& parameters);

// For ad reports, which go out whatever back ends the settings name. False when ByteBrew is not ready.
bool SendStraightToByteBrew(std::string_view eventName, const EventParameters& parameters);

// How a member of an enumeration is sent: its name with the first letter lowered.
template <class E>
std::string LoweredName(E value) {
  return QF_Extensions::FirstLetterSmall(EnumName(value));
}

}  // namespace Tillory::Quornfield
