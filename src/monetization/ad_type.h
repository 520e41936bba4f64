// The kinds of ad, and the two networks that serve them.
#pragma once

#include "engine/base/enums.h"
#include "monetization/namespaces.h"

namespace Tillory {

TILLORY_ENUM(AdType, Banner, Mrec, Interstitial, Rewarded, AppOpen, NativeAd, CollapsableBanner, TabBanner, Undefined)

}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::AdsManagement {

TILLORY_ENUM(AdSdkType, Applovin, Admob)

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdSdkType;

}  // namespace Tillory::Quornfield
