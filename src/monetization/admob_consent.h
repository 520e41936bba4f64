// Decides whether AdMob may start: players in the listed countries are asked first, through the consent form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::AdsManagement::AdmobConsent {

// False when the lookup or the form failed; the next launch then tries again.
Task<bool> MayStart();
// From now on this install is never asked again.
void RememberStarted();

// The two letters as they came, without the line ends after them; matched exactly, so "de" is not "DE". Nothing for
// any other answer, such as the sign-in page of a Wi-Fi network.
std::optional<std::string> ParseCountryCode(std::string_view answer);

}  // namespace Tillory::QuornfieldMonetization::AdsManagement::AdmobConsent

namespace Tillory::Quornfield {

namespace AdmobConsent = QuornfieldMonetization::AdsManagement::AdmobConsent;

}  // namespace Tillory::Quornfield
