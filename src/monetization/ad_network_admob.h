// The adapter for AdMob. Each kind of ad has a list of unit ids, and a failed load moves on to the next of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "monetization/ad_network_base.h"
#include "monetization/namespaces.h"
#include "platform/ad_networks.h"

namespace Tillory {

// What a revenue report calls the ad that earned it.
struct AdmobImpressionData {
  std::string adUnit;
  AdType adType = AdType::Undefined;
};

}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::AdsManagement {

class AdNetworkAdmob : public AdNetworkBase {
 public:
  void ShowConsentAndInitialize() { StartAsync(InitializeOnceAllowed()); }
  void Initialize() override;

  bool HasInterstitial(bool doRequest) override { return Has(interstitial, doRequest); }
  bool HasRewarded(bool doRequest) override { return Has(rewarded, doRequest); }
  void ShowInterstitial() override { Show(interstitial); }
  void ShowRewardedAd() override { Show(rewarded); }
  void ShowAppOpen() override;

  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override { banner.Reset(); }
  void ShowMrec() override;
  void HideMrec() override;
  void DestroyMrec() override { mrec.Reset(); }

 private:
  // A place in one kind's list of unit ids.
  struct Units {
    AdType kind;
    int index = 0;

    // Empty when there is nothing to ask for.
    std::string Current() const;
    // False, and back at the first, when the list has run out.
    bool Advance();
  };

  struct ViewSlot {
    Units units;
    std::unique_ptr<AdMobView> view;
    bool shown = false;

    void SetShown(bool value);
    void Reset();
  };

  struct FullScreenSlot {
    Units units;
    AdFormat format;
    bool loading = false;
    std::shared_ptr<AdMobAd> ready;
    // Kept apart, so that a new request cannot cut off the events of the ad on screen.
    std::shared_ptr<AdMobAd> showing;
  };

  Routine InitializeOnceAllowed();
  void OnInitialized();
  static Impression ImpressionOf(const AdmobImpressionData& ad, const PaidValue& value);

  // Banners and the MREC.
  void RequestBanner();
  void RequestPlainBanner();
  void RequestCollapsableBanner();
  void RequestMrec();
  bool CreateView(ViewSlot& slot, AdViewOptions options, void (AdNetworkAdmob::*requestAgain)());
  void ReportRevenueOf(Event<const PaidValue&>& paid, AdmobImpressionData ad);

  // Full-screen ads.
  bool Has(FullScreenSlot& slot, bool doRequest);
  void Show(FullScreenSlot& slot);
  void Request(FullScreenSlot& slot);
  Routine Load(FullScreenSlot* slot, std::string unitId);
  void Keep(FullScreenSlot& slot, std::shared_ptr<AdMobAd> ad, std::string unitId);
  void OnLoadFailed(FullScreenSlot& slot, const std::string& error);
  void OnClosed(FullScreenSlot& slot);
  void OnFailedToShow(FullScreenSlot& slot);
  void TryNextAppOpen();

  ViewSlot banner{{AdType::Banner}};  // Plain or collapsible, as the settings say.
  ViewSlot mrec{{AdType::Mrec}};
  FullScreenSlot interstitial{{AdType::Interstitial}, AdFormat::Interstitial};
  FullScreenSlot rewarded{{AdType::Rewarded}, AdFormat::Rewarded};
  FullScreenSlot appOpen{{AdType::AppOpen}, AdFormat::AppOpen};
  int _currentAppOpenLoadingTry = 0;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdNetworkAdmob;

}  // namespace Tillory::Quornfield
