// Small helpers of the ad layer.
#pragma once

#include <string>
#include <string_view>

#include "monetization/ad_type.h"

namespace Tillory::Quornfield {

// Both are silent unless the settings switch `debugLogs` on.
void LogAdDebug(std::string_view line);
void LogAdError(std::string_view line);

// AdMob's public sample unit for the kind; empty when it has none.
std::string GetAdmobTestID(AdType type);

// Tells Adjust what the player agreed to share. A choice counts as given when it is the character '1'.
void UpdateAdjustConsentOptions(std::string isEurArea, char isAdsPersonalized, char isAdUserData);

}  // namespace Tillory::Quornfield
