// AdMob's interstitials, rewarded ads and app-open ads.
#include "core/qf_extensions.h"
#include "engine/async/wait.h"
#include "monetization/ad_network_admob.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

// Limits how many loads TryNextAppOpen starts in a row. From 0, ten failures each ask for one more
// load and the eleventh asks for none, until a load succeeds or ShowAppOpen sets the counter back
// to 0.
constexpr int kMaxAppOpenLoadingTries = 10;

}  // namespace

// A kept ad whose CanShow is false counts as a miss, and with `doRequest` it is then dropped by
// Request in favour of a new one.
bool AdNetworkAdmob::Has(FullScreenSlot& slot, bool doRequest) {
  if (!isInitialized) return false;
  if (slot.ready && slot.ready->CanShow()) return true;
  if (doRequest) Request(slot);
  return false;
}

void AdNetworkAdmob::Show(FullScreenSlot& slot) {
  if (!slot.ready) return;
  // The move leaves `ready` empty, so another ad can be loaded into it meanwhile, while `showing`
  // keeps this one alive until OnClosed or OnFailedToShow releases it.
  slot.showing = std::move(slot.ready);
  slot.showing->Show();
}

void AdNetworkAdmob::ShowAppOpen() {
  QF_Extensions::LogDebug("Admob: Show App open Called");
  if (AdsManager::ShowingAppOpen) return;
  if (!isInitialized || appOpen.showing)
    return QF_Extensions::LogDebug("Admob: Either Not Initialized or Already Showing App open");

  if (appOpen.ready) {
    QF_Extensions::LogDebug("Admob: Showing App open");
    AdsManager::Instance()->HideAllBanners(true, true);
    return Show(appOpen);
  }
  if (!appOpen.loading) {
    QF_Extensions::LogDebug("Admob: App open was null");
    // A call from outside begins a new run of tries, even if the last run used up its limit.
    _currentAppOpenLoadingTry = 0;
    Request(appOpen);
  }
  // Only the preferred network passes the call on. AppLovin's adapter passes it on only when
  // AppLovin is preferred, so the two cannot call each other in a circle.
  if (AdsSetting::Instance()->appOpenSdkType == AdSdkType::Admob) {
    AdsManager::Instance()->Network(AdSdkType::Applovin).ShowAppOpen();
  }
}

void AdNetworkAdmob::Request(FullScreenSlot& slot) {
  std::string unitId = slot.units.Current();
  // One load at a time for each slot. The old ad is dropped only after this test, so a refused
  // request leaves it in place.
  if (slot.loading || unitId.empty()) return;
  if (&slot == &appOpen) QF_Extensions::LogDebug("Admob: Loading App open");
  slot.ready.reset();
  StartAsync(Load(&slot, std::move(unitId)));
}

// The unit id is taken by value because the routine outlives the call that started it: a reference
// could dangle after the co_await.
Routine AdNetworkAdmob::Load(FullScreenSlot* slot, std::string unitId) {
  slot->loading = true;
  Answer<AdMobService::Loaded> answer;
  Service<AdMobService>().Load(slot->format, unitId, answer);
  AdMobService::Loaded loaded = co_await answer.Get();
  // Must be cleared before the result is handled, since OnLoadFailed may call Request, which
  // returns at once while a load is marked as running.
  slot->loading = false;

  if (!loaded.ad || !loaded.error.empty()) co_return OnLoadFailed(*slot, loaded.error);
  Keep(*slot, std::move(loaded.ad), std::move(unitId));
  if (slot == &appOpen) {
    QF_Extensions::LogDebug("Admob: App open Loaded");
    _currentAppOpenLoadingTry = 0;
    AdsManager::Instance()->CheckFirstTimeAppOpen();
  }
}

void AdNetworkAdmob::Keep(FullScreenSlot& slot, std::shared_ptr<AdMobAd> ad, std::string unitId) {
  // Revenue is tied to the unit that this ad was loaded with; the slot's index may have moved on
  // by the time the ad is paid.
  ReportRevenueOf(ad->paid, {std::move(unitId), slot.units.kind});
  ad->rewardEarned.Add(this, [] { AdsManager::Instance()->OnRewardedAdDismissed(true); });
  ad->closed.Add(this, [this, &slot] { OnClosed(slot); });
  // Mends a caller left waiting for its answer, or the app-open flag left set, when an ad fails to present.
  ad->failedToShow.Add(this, [this, &slot] { OnFailedToShow(slot); });
  slot.ready = std::move(ad);
}

void AdNetworkAdmob::OnLoadFailed(FullScreenSlot& slot, const std::string& error) {
  if (&slot == &appOpen) {
    QF_Extensions::LogDebug("Admob: App open Not Loaded");
    QF_Extensions::LogDebug("App open error is " + error);
    TryNextAppOpen();
  } else if (slot.units.Advance()) {
    Request(slot);
  }
}

void AdNetworkAdmob::OnClosed(FullScreenSlot& slot) {
  slot.showing.reset();
  // The next load starts from the first unit again, whichever unit served this ad.
  slot.units.index = 0;
  if (!slot.ready) Request(slot);
  AdsManager::Instance()->AdClosed(slot.format);
}

void AdNetworkAdmob::OnFailedToShow(FullScreenSlot& slot) {
  slot.showing.reset();
  &slot == &appOpen ? TryNextAppOpen() : Request(slot);
  AdsManager::Instance()->AdFailedToShow(slot.format);
}

void AdNetworkAdmob::TryNextAppOpen() {
  QF_Extensions::LogDebug(fmt::format("Loading Next App open : Index: {}", appOpen.units.index + 1));
  QF_Extensions::LogDebug("Admob: Destroying App open");
  // The unit moves on even when the limit below stops the request, so a later request does not
  // begin with the one that just failed.
  appOpen.units.Advance();
  if (_currentAppOpenLoadingTry >= kMaxAppOpenLoadingTries) return;
  ++_currentAppOpenLoadingTry;
  Request(appOpen);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
