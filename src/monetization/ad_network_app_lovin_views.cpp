// The banner and the MREC of AppLovin MAX.
#include "core/qf_extensions.h"
#include "monetization/ad_network_app_lovin.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

// The part of the height outside the safe area that CustomMrecPoint uses as its margin.
constexpr float kSafeAreaShare = 0.25f;

}  // namespace

void AdNetworkAppLovin::CreateViews() {
  const AdsSetting& settings = *AdsSetting::Instance();
  MaxService& max = Service<MaxService>();
  // If AdMob's collapsible banner is in use, MAX gets no banner at all, only its MREC.
  if (!settings.useAdmobCollapsableBanner) {
    QF_Extensions::LogDebug("Applovin: Initializing & Creating Banner");
    max.CreateView(AdFormat::Banner, _bannerID, settings.applovinBannerPos);
  }

  QF_Extensions::LogDebug("Applovin: Initializing & Creating MRec");
  MaxService::Place place = settings.applovinMrecPos;
  // The custom point, when switched on, replaces the preset position.
  if (settings.useCustomApplovinMrecPos) {
    place = CustomMrecPoint(max.Screen(), {settings.screenRectPointX, settings.screenRectPointY});
  }
  max.CreateView(AdFormat::Mrec, _mrecID, place);
}

// Pixels are divided by density, which must not be 0. For 1080 by 2400 pixels at density 3 the
// size is 360 by 800, and with a safe height of 2280 the margin is 3 * 120 * 0.25 = 90. The
// margin's factor runs from -1 at fraction 0 through 0 in the middle to 1 at fraction 1. Only that
// factor is clamped; a fraction outside 0 to 1 still shifts the other terms.
Vec2 AdNetworkAppLovin::CustomMrecPoint(const ScreenMetrics& screen, Vec2 fraction) {
  const Vec2 size = screen.pixels / screen.density;
  const float margin = screen.density * (screen.pixels.y - screen.safeHeight) * kSafeAreaShare;
  return {fraction.x * size.x - kMrecSize.x / 2 * fraction.x,
          fraction.y * size.y + (2 * Clamp01(fraction.y) - 1) * margin + kMrecSize.y * fraction.y};
}

void AdNetworkAppLovin::ShowBanner() {
  QF_Extensions::LogDebug("Applovin: Banner Called");
  if (!isInitialized) return QF_Extensions::LogDebug("Applovin : Not initialized");
  if (_bannerStatus) return QF_Extensions::LogError("Banner is already visible, still trying to show it");
  QF_Extensions::LogDebug("Applovin: Showing Banner (Banner should be visible now)");
  // `_bannerStatus` speaks for this adapter alone, while BannerIsVisible is shared with AdMob's
  // adapter, so both have to be set.
  AdsManager::BannerIsVisible = _bannerStatus = true;
  Service<MaxService>().SetViewVisible(AdFormat::Banner, true);
}

void AdNetworkAppLovin::HideBanner() {
  // Returning here also protects the shared flag: if AppLovin shows no banner, BannerIsVisible may
  // stand for AdMob's and must not be cleared.
  if (!_bannerStatus) return QF_Extensions::LogError("Banner is not visible, still trying to Hide it");
  QF_Extensions::LogDebug("Applovin: Hiding Banner");
  AdsManager::BannerIsVisible = _bannerStatus = false;
  Service<MaxService>().SetViewVisible(AdFormat::Banner, false);
}

// Acts only on a banner that is showing; one already hidden stays with the SDK. Unlike HideBanner,
// it leaves BannerIsVisible as it is.
void AdNetworkAppLovin::DestroyBanner() {
  if (!_bannerStatus) return QF_Extensions::LogError("Banner is not visible, still trying to Destroy it");
  _bannerStatus = false;
  Service<MaxService>().DestroyView(AdFormat::Banner);
}

void AdNetworkAppLovin::ShowMrec() {
  if (_mrecStatus) return QF_Extensions::LogError("MREC is already visible, still trying to show it");
  // Other views are hidden before the flags are set, so that hiding cannot clear the new state.
  AdsManager::Instance()->HideAllBanners(true, false);
  AdsManager::MrecIsVisible = _mrecStatus = true;
  Service<MaxService>().SetViewVisible(AdFormat::Mrec, true);
}

void AdNetworkAppLovin::HideMrec() {
  if (!_mrecStatus) return QF_Extensions::LogError("MREC is not visible, still trying to Hide it");
  QF_Extensions::LogDebug("Applovin: Hiding MREC");
  AdsManager::MrecIsVisible = _mrecStatus = false;
  Service<MaxService>().SetViewVisible(AdFormat::Mrec, false);
}

// Follows the same rule as DestroyBanner: a hidden MREC is kept, and MrecIsVisible is not changed.
void AdNetworkAppLovin::DestroyMrec() {
  if (!_mrecStatus) return QF_Extensions::LogError("MREC is not visible, still trying to Destroy it");
  _mrecStatus = false;
  Service<MaxService>().DestroyView(AdFormat::Mrec);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
