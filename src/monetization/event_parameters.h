// The forms of an analytics event's values for each back end.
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

TypedParameters ConvertToFirebaseParameters(const EventParameters& parameters);

// For ad reports, which go out whatever back ends the settings name. False when ByteBrew is not ready.
bool SendStraightToByteBrew(std::string_view eventName, const EventParameters& parameters);

// How a member of an enumeration is sent: its name with the first letter lowered.
template <class E>
std::string LoweredName(E value) {
  return QuornfieldMonetization::QF_Extensions::FirstLetterSmall(EnumName(value));
}

}  // namespace Tillory::Quornfield
