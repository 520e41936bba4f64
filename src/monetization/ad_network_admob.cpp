/*
 * Starts AdMob once consent allows it, requests the first ads and turns paid events into revenue
 * reports. Control runs from InitializeOnceAllowed through Initialize to OnInitialized, which the
 * service calls back. The unit lists come from AdsSetting, and each slot keeps its own place in
 * its list.
 */
#include "monetization/ad_network_admob.h"

#include "core/qf_extensions.h"
#include "monetization/ab_test_data.h"
#include "monetization/admob_consent.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

namespace {

constexpr float kMicrosPerUnit = 1'000'000;

const std::vector<std::string>& UnitIds(AdType kind) {
  const AdsSetting& settings = *AdsSetting::Instance();
  switch (kind) {
    case AdType::Mrec:
      return settings.mrecIds;
    case AdType::Interstitial:
      return settings.interstitialIds;
    case AdType::Rewarded:
      return settings.rewardedIds;
    case AdType::AppOpen:
      return settings.appOpenIds;
    default:
      // Any kind not named above gets the banner list.
      return settings.bannerIds;
  }
}

}  // namespace

std::string AdNetworkAdmob::Units::Current() const {
  const std::vector<std::string>& ids = UnitIds(kind);
  // Checked before the test switch, so a kind with an empty list asks for nothing even in test
  // mode.
  if (index >= std::ssize(ids)) return {};
  return AdsSetting::Instance()->testAds ? QF_Extensions::GetAdmobTestID(kind) : ids[index];
}

bool AdNetworkAdmob::Units::Advance() {
  // With two ids, the first call moves from 0 to 1 and returns true; the second runs past the end,
  // goes back to 0 and returns false.
  if (++index < std::ssize(UnitIds(kind))) return true;
  index = 0;
  return false;
}

Routine AdNetworkAdmob::InitializeOnceAllowed() {
  if (co_await AdmobConsent::MayStart()) Initialize();
}

void AdNetworkAdmob::Initialize() {
  ResetCountsPerType();
  AdmobConsent::RememberStarted();
  QF_Extensions::LogDebug("Admob: Initializing");
  Service<AdMobService>().Initialize([self = Ref(this)] {
    if (self) self->OnInitialized();
  });
}

void AdNetworkAdmob::OnInitialized() {
  isInitialized = true;
  QF_Extensions::LogDebug("Admob: Initialized");
  Request(rewarded);
  RequestBanner();
  Request(interstitial);
  // The app-open ad is requested only while the resume offer is off, since that offer replaces it.
  if (ABTestData::InterstitialAppOpenValue() == 0) Request(appOpen);
  AdsManager::OnAdmobInitSuccess->Raise();
}

AdNetworkBase::Impression AdNetworkAdmob::ImpressionOf(const AdmobImpressionData& ad, const PaidValue& value) {
  return {.kind = ad.adType,
          .unitId = ad.adUnit,
          .formatName = fmt::format("Admob_{}", EnumName(ad.adType)),
          .platform = "Admob",
          .firebaseSource = "Simple Admob",
          .metricsSource = "Google Admob",
          .mediaSource = "GoogleAds",
          .adjust = {.source = "admob_sdk",
                     .revenue = static_cast<float>(value.micros) / kMicrosPerUnit,
                     .currency = value.currency,
                     .network = "Simple_Admob"},
          .byteBrewFirst = true};
}

void AdNetworkAdmob::ReportRevenueOf(Event<const PaidValue&>& paid, AdmobImpressionData ad) {
  // The ad's data moves into the handler, which needs its own copy because the event fires after
  // this call has returned.
  paid.Add(this, [this, ad = std::move(ad)](const PaidValue& value) { ReportRevenue(ImpressionOf(ad, value)); });
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
