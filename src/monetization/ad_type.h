// The kinds of ad, and the two networks that serve them.
#pragma once

#include "engine/base/enums.h"

namespace Tillory {

TILLORY_ENUM(AdType, Banner, Mrec, Interstitial, Rewarded, AppOpen, NativeAd, CollapsableBanner, TabBanner, Undefined)

}  // namespace Tillory

namespace Tillory::Quornfield {

TILLORY_ENUM(AdSdkType, Applovin, Admob)

}  // namespace Tillory::Quornfield
