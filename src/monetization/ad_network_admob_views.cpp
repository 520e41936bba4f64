// AdMob's banners and its MREC.
#include <random>

#include "core/qf_extensions.h"
#include "monetization/ad_network_admob.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

bool UsesCollapsableBanner() { return AdsSetting::Instance()->useAdmobCollapsableBanner; }

// Leaves the unit id out, because CreateView fills it in from the slot.
AdViewOptions BannerAt(AdPosition position) {
  return {.format = AdFormat::Banner,
          .position = position,
          .fullWidth = AdsSetting::Instance()->admobBannerSize == BannerWidth::Full};
}

// Not from the game's generator: ids must differ between devices, and must not disturb play.
std::string NewGuid() {
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 15);
  // Only the x places are filled, with 30 random hex digits. The hyphens, the 4 and the 8 stay,
  // which gives the form of a version 4 UUID.
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = "0123456789abcdef"[digit(entropy)];
  }
  return guid;
}

}  // namespace

// Without a view only the flag changes, and CreateView applies it to the next view that it makes.
void AdNetworkAdmob::ViewSlot::SetShown(bool value) {
  shown = value;
  if (view) view->SetVisible(value);
}

// Leaves the slot as if nothing had been requested, so the next ShowBanner or ShowMrec finds no
// view and starts again from the first unit.
void AdNetworkAdmob::ViewSlot::Reset() {
  view.reset();
  units.index = 0;
  shown = false;
}

// False means that the slot has no unit id and was left untouched, so callers must return before
// they use its view. `requestAgain` is the calling method itself: after a failed load it builds a
// new view with the same options and adds its own handlers, which do not carry over from the old
// view.
bool AdNetworkAdmob::CreateView(ViewSlot& slot, AdViewOptions options, void (AdNetworkAdmob::*requestAgain)()) {
  options.unitId = slot.units.Current();
  if (options.unitId.empty()) return false;
  slot.view = Service<AdMobService>().CreateView(options);
  // A replacement takes over the visibility asked of the view before it, so moving to the next
  // unit does not change what the player should see.
  slot.view->SetVisible(slot.shown);
  slot.view->loadFailed.Add(this, [this, &slot, requestAgain] {
    // The collapsible banner tries its own unit again, without limit.
    if (requestAgain == &AdNetworkAdmob::RequestCollapsableBanner) return (this->*requestAgain)();
    if (slot.units.Advance()) {
      (this->*requestAgain)();
    } else {
      slot.Reset();
    }
  });
  return true;
}

void AdNetworkAdmob::RequestBanner() { UsesCollapsableBanner() ? RequestCollapsableBanner() : RequestPlainBanner(); }

void AdNetworkAdmob::RequestPlainBanner() {
  QF_Extensions::LogDebug(fmt::format("Admob: Creating Banner, index: {}", banner.units.index));
  if (!CreateView(banner, BannerAt(AdsSetting::Instance()->admobBannerPos), &AdNetworkAdmob::RequestPlainBanner))
    return;

  // Copied into the handler, so a payment is reported for the unit behind this view even after the
  // slot has advanced.
  const AdmobImpressionData ad{banner.units.Current(), AdType::Banner};
  banner.view->paid.Add(this, [ad](const PaidValue& value) { ReportPlainBannerRevenue(ImpressionOf(ad, value)); });
  banner.view->loaded.Add(this, [this] {
    QF_Extensions::LogDebug("admob: Banner Ad Loaded");
    // The shared flag decides here: a banner that finishes loading while no banner should be
    // visible is kept hidden. The manager is then asked whether to show it, but only if AdMob is
    // the banner network.
    if (!AdsManager::BannerIsVisible) banner.SetShown(false);
    if (AdsManager::BannerNetwork() == AdSdkType::Admob) AdsManager::Instance()->CheckShowBannerOnLoad();
  });
}

void AdNetworkAdmob::RequestCollapsableBanner() {
  QF_Extensions::LogDebug("RequestCollapsableBanner");
  AdViewOptions options = BannerAt(AdPosition::Bottom);
  // Each request carries a new id, so a retry is never taken for the request before it.
  options.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}};
  if (!CreateView(banner, std::move(options), &AdNetworkAdmob::RequestCollapsableBanner)) return;

  QF_Extensions::LogDebug("collapsible=>");
  // CreateView has just applied the slot's flag, which may be false, while this banner has to
  // appear without a further call. The flags themselves turn true only once the ad has loaded.
  banner.view->SetVisible(true);
  ReportRevenueOf(banner.view->paid, {banner.units.Current(), AdType::Banner});
  banner.view->loaded.Add(this, [this] {
    QF_Extensions::LogDebug("admob: CollapsBanner Ad Loaded");
    banner.shown = true;
    AdsManager::BannerIsVisible = true;
  });
}

// Nothing here turns the view on: after a first request it stays hidden until a later ShowMrec
// call finds it.
void AdNetworkAdmob::RequestMrec() {
  const AdViewOptions options{.format = AdFormat::Mrec, .position = AdsSetting::Instance()->admobMrecPos};
  if (!CreateView(mrec, options, &AdNetworkAdmob::RequestMrec)) return;
  ReportRevenueOf(mrec.view->paid, {mrec.units.Current(), AdType::Mrec});
}

void AdNetworkAdmob::ShowBanner() {
  QF_Extensions::LogDebug("Admob: Show Banner Called");
  if (!isInitialized) return QF_Extensions::LogDebug("Admob: Not Initialized");
  if (banner.shown) return;
  // A collapsible banner shows itself; a new plain one waits for the next call.
  if (UsesCollapsableBanner() || !banner.view) return RequestBanner();
  QF_Extensions::LogDebug("Admob: Showing Banner");
  // The plain view is already there at this point, so showing it only takes the shared flag and
  // the slot's own flag, which must change together.
  AdsManager::BannerIsVisible = true;
  banner.SetShown(true);
}

void AdNetworkAdmob::HideBanner() {
  // Only a plain view is hidden; the manager takes a collapsible banner down by destroying it.
  if (UsesCollapsableBanner()) {
    // Clearing the flag lets the next ShowBanner pass its test and request a new collapsible
    // banner.
    banner.shown = false;
  } else {
    banner.SetShown(false);
  }
  AdsManager::BannerIsVisible = false;
}

void AdNetworkAdmob::ShowMrec() {
  if (!isInitialized || mrec.shown) return;
  if (!mrec.view) return RequestMrec();
  // Hiding comes first, so that whatever it clears cannot undo the two lines after it.
  AdsManager::Instance()->HideAllBanners(true, false);
  AdsManager::MrecIsVisible = true;
  mrec.SetShown(true);
}

// Can be called before any MREC was requested, since SetShown then only clears the flag.
void AdNetworkAdmob::HideMrec() {
  AdsManager::MrecIsVisible = false;
  mrec.SetShown(false);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
