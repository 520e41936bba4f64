// The ads that greet a player who opens the game or comes back to it.
#include "core/firebase_file_storage_handler.h"
#include "core/qf_extensions.h"
#include "engine/base/time.h"
#include "monetization/ab_test_data.h"
#include "monetization/ad_network_base.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "monetization/event_parameters.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

constexpr float kQuietStartSeconds = 3;
constexpr float kReleaseSeconds = 5;
constexpr char kRelease[] = "ReleaseAppOpenAgain";

// Players who get the resume offer see no app-open ads.
bool AppOpenAdsAreOn() { return ABTestData::InterstitialAppOpenValue() == 0; }

}  // namespace

void AdsManager::OnApplicationPause(bool paused) {
  // Pauses in the first 3 seconds of game time are ignored. So are those around an app-open ad,
  // whose closing would otherwise count as a return to the game and call up the next one.
  if (Time::Now() < kQuietStartSeconds || ShowingAppOpen) return;
  QF_Extensions::LogDebug("Application Paused: " + ToText(paused));
  if (!paused) ShowAppOpen(AdCallLocation::AppUnpause);
}

void AdsManager::ShowAppOpen(AdCallLocation callLocation) {
  if (!AppOpenAdsAreOn()) return;
  lastCallLocations[AdType::AppOpen] = callLocation;
  // Reads the flag and sets it back to true in one step, so a block costs a single request and the
  // one after it goes through.
  if (!std::exchange(canShowNextAppOpen, true)) return;

  const AdSdkType network = AdsSetting::Instance()->appOpenSdkType;
  QF_Extensions::LogDebug("AdsManager: ShowApp open Called");
  QF_Extensions::LogDebug(fmt::format("AdsManager: Calling {} ShowAppOpen", LoweredName(network)));
  Network(network).ShowAppOpen();
}

void AdsManager::CheckFirstTimeAppOpen() {
  // The order of the tests matters: the exchange uses up the only try even when loading is already
  // over, but not while app-open ads are switched off.
  if (!AppOpenAdsAreOn() || !std::exchange(_showAppOpenOnLoad, false) || !SplashScreenManager::isLoading) return;
  ShowAppOpen(AdCallLocation::LoadingScreen);
  SplashScreenManager::FillImmediately();
}

void AdsManager::AppOpenDismissed() {
  QF_Extensions::LogDebug("Ads Manager: App open Dismissed");
  // HideAllBanners can restore these flags after hiding, so they tell what is to come back now.
  if (BannerIsVisible) ShowBanner(AdCallLocation::Banner);
  if (MrecIsVisible) ShowMrec(lastCallLocations[AdType::Mrec]);
  // A release still pending from an earlier ad would end the quiet time early; the 5 seconds count
  // from the latest dismissal.
  CancelInvoke(kRelease);
  Invoke(kRelease, kReleaseSeconds, [this] { ReleaseAppOpenAgain(); });
}

void AdsManager::ReleaseAppOpenAgain() {
  if (FirebaseFileStorageHandler* cloud = FirebaseFileStorageHandler::Instance()) cloud->UploadDataClicked();
  ShowingAppOpen = false;
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
