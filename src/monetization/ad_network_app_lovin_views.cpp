// The banner and the MREC of AppLovin MAX.
#include "monetization/ad_helpers.h"
#include "monetization/ad_network_app_lovin.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kSafeAreaShare = 0.25f;

}  // namespace

void AdNetworkAppLovin::CreateViews() {
  const AdsSetting& settings = *AdsSetting::Instance();
  MaxService& max = Service<MaxService>();
  if (!settings.useAdmobCollapsableBanner) {
    LogAdDebug("Applovin: Initializing & Creating Banner");
    max.CreateView(AdFormat::Banner, settings.maxBanner, settings.applovinBannerPos);
  }

  LogAdDebug("Applovin: Initializing & Creating MRec");
  MaxService::Place place = settings.applovinMrecPos;
  if (settings.useCustomApplovinMrecPos) {
    place = CustomMrecPoint(max.Screen(), {settings.screenRectPointX, settings.screenRectPointY});
  }
  max.CreateView(AdFormat::Mrec, settings.maxMrecId, place);
}

Vec2 AdNetworkAppLovin::CustomMrecPoint(const ScreenMetrics& screen, Vec2 fraction) {
  const Vec2 size = screen.pixels / screen.density;
  const float margin = screen.density * (screen.pixels.y - screen.safeHeight) * kSafeAreaShare;
  const Vec2 point{fraction.x * (size.x - kMrecSize.x / 2),
                   fraction.y * (size.y + kMrecSize.y) + (2 * Clamp01(fraction.y) - 1) * margin};
  return glm::max(Vec2(0), glm::min(point, size - kMrecSize));
}

void AdNetworkAppLovin::ShowBanner() {
  LogAdDebug("Applovin: Banner Called");
  if (!isInitialized) return LogAdDebug("Applovin : Not initialized");
  if (_bannerStatus) return LogAdError("Banner is already visible, still trying to show it");
  LogAdDebug("Applovin: Showing Banner (Banner should be visible now)");
  AdsManager::BannerIsVisible = _bannerStatus = true;
  Service<MaxService>().SetViewVisible(AdFormat::Banner, true);
}

void AdNetworkAppLovin::HideBanner() {
  if (!_bannerStatus) return LogAdError("Banner is not visible, still trying to Hide it");
  LogAdDebug("Applovin: Hiding Banner");
  AdsManager::BannerIsVisible = _bannerStatus = false;
  Service<MaxService>().SetViewVisible(AdFormat::Banner, false);
}

void AdNetworkAppLovin::DestroyBanner() {
  if (!_bannerStatus) return LogAdError("Banner is not visible, still trying to Destroy it");
  _bannerStatus = false;
  Service<MaxService>().DestroyView(AdFormat::Banner);
}

void AdNetworkAppLovin::ShowMrec() {
  if (_mrecStatus) return LogAdError("MREC is already visible, still trying to show it");
  AdsManager::Instance()->HideAllBanners(true, false);
  AdsManager::MrecIsVisible = _mrecStatus = true;
  Service<MaxService>().SetViewVisible(AdFormat::Mrec, true);
}

void AdNetworkAppLovin::HideMrec() {
  if (!_mrecStatus) return LogAdError("MREC is not visible, still trying to Hide it");
  LogAdDebug("Applovin: Hiding MREC");
  AdsManager::MrecIsVisible = _mrecStatus = false;
  Service<MaxService>().SetViewVisible(AdFormat::Mrec, false);
}

void AdNetworkAppLovin::DestroyMrec() {
  if (!_mrecStatus) return LogAdError("MREC is not visible, still trying to Destroy it");
  _mrecStatus = false;
  Service<MaxService>().DestroyView(AdFormat::Mrec);
}

}  // namespace Tillory::Quornfield
