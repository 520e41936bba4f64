// The banner and the MREC.
#include "core/qf_extensions.h"
#include "monetization/ab_test_data.h"
#include "monetization/ad_network_base.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/device.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

AdSdkType MrecNetwork() { return AdsSetting::Instance()->mrecAdSdkType; }

}  // namespace

AdSdkType AdsManager::BannerNetwork() {
  const AdsSetting& settings = *AdsSetting::Instance();
  // The collapsible banner exists only on AdMob, so that setting overrides the chosen banner
  // network.
  return settings.useAdmobCollapsableBanner ? AdSdkType::Admob : settings.bannerAdSdkType;
}

void AdsManager::CheckShowBannerOnLoad() {
  if (!AdsSetting::Instance()->showBannerOnLoad) return;
  QF_Extensions::LogDebug("AdsManager: Calling ShowBanner() on Load");
  ShowBanner(AdCallLocation::Banner);
}

void AdsManager::ShowBanner(AdCallLocation callLocation) {
  if (Service<Device>().IsTablet() || ABTestData::BlockInterstitialValue()) return HideBanner();
  // The MREC takes precedence: while it is up, a request for the banner hides the banner instead.
  if (MrecIsVisible) {
    QF_Extensions::LogDebug("Mrec is visible Hiding Banner");
    return HideBanner();
  }
  // Noted before the block test, so the last location changes even when no banner is asked for.
  lastCallLocations[AdType::Banner] = callLocation;
  if (BlockBanner) return QF_Extensions::LogDebug("Banner is blocked");

  ExpectImpression(AdType::Banner, AdCallLocation::Auto);
  QF_Extensions::LogDebug(fmt::format("AdsManager: Calling {} Banner", EnumName(BannerNetwork())));
  Network(BannerNetwork()).ShowBanner();
}

// AdMob's collapsible banner cannot be hidden: it goes, and comes anew at the next show. Whether it is to be up stays.
void AdsManager::HideBanner() {
  if (AdsSetting::Instance()->useAdmobCollapsableBanner) return Network(AdSdkType::Admob).DestroyBanner();
  Network(BannerNetwork()).HideBanner();
}

void AdsManager::HideAndBlockBanner() {
  // From here on ShowBanner stops before it asks for a banner, so neither the periodic check nor
  // HideMrec brings it back.
  BlockBanner = true;
  HideBanner();
}

void AdsManager::DestroyBanner() { Network(BannerNetwork()).DestroyBanner(); }

void AdsManager::HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen) {
  // Copied before the hide calls go to the adapters, so that the old state can be put back and
  // AppOpenDismissed knows what to show again.
  const bool bannerWasVisible = BannerIsVisible;
  const bool mrecWasVisible = MrecIsVisible;
  HideBanner();
  Network(MrecNetwork()).HideMrec();
  if (applyPreviousStatus) {
    BannerIsVisible = bannerWasVisible;
    MrecIsVisible = mrecWasVisible;
  }
  // Makes OnApplicationPause ignore the ad's own pause and resume; ReleaseAppOpenAgain clears it 5
  // seconds after the ad is dismissed.
  if (callFromAppOpen) ShowingAppOpen = true;
}

void AdsManager::ShowMrec(AdCallLocation callLocation) {
  // AppOpenDismissed reads this to bring the MREC back under the same location.
  lastCallLocations[AdType::Mrec] = callLocation;
  Network(MrecNetwork()).ShowMrec();
}

void AdsManager::HideMrec() {
  Network(MrecNetwork()).HideMrec();
  // ShowBanner refuses while the MREC is visible, so the hide has to come first.
  if (BannerIsVisible || AdsSetting::Instance()->showBannerOnLoad) ShowBanner(AdCallLocation::Banner);
}

void AdsManager::DestroyMrec() { Network(MrecNetwork()).DestroyMrec(); }

void AdsManager::RepositionMrec(AdPosition newPos) {
  AdsSetting& settings = *AdsSetting::Instance();
  // The stored position applies to AdMob alone, and an unchanged one returns early so that a
  // loaded MREC is not thrown away.
  if (MrecNetwork() != AdSdkType::Admob || settings.admobMrecPos == newPos) return;
  settings.admobMrecPos = newPos;
  DestroyMrec();  // The next show requests it at the new place.
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
