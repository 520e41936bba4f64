// The adapter for AppLovin MAX. Its banner and MREC are made once; a full-screen ad is loaded anew after each show.
#pragma once

#include "monetization/ad_network_base.h"
#include "monetization/namespaces.h"
#include "platform/ad_networks.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

class AdNetworkAppLovin : public AdNetworkBase {
 public:
  void Initialize() override;

  bool HasInterstitial(bool doRequest) override { return Has(AdFormat::Interstitial, doRequest); }
  bool HasRewarded(bool doRequest) override { return Has(AdFormat::Rewarded, doRequest); }
  void ShowInterstitial() override;
  void ShowRewardedAd() override;
  void ShowAppOpen() override;

  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void ShowMrec() override;
  void HideMrec() override;
  void DestroyMrec() override;

  // The MREC's top left corner for a point given in fractions of the screen, kept so that all of the ad shows.
  static Vec2 CustomMrecPoint(const ScreenMetrics& screen, Vec2 fraction);

 private:
  void OnSdkInitialized();
  void CreateViews();
  bool Has(AdFormat format, bool doRequest) const;

  void OnLoaded(AdFormat format);
  void OnHidden(AdFormat format);
  void OnFailedToShow(AdFormat format);
  void OnRewardEarned();
  void OnPaid(const MaxImpression& paid);

  bool _bannerStatus = false;
  bool _mrecStatus = false;
  // Which request the last rewarded ad was shown for: its late reports must not answer a newer one.
  int rewardRequest = 0;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdNetworkAppLovin;

}  // namespace Tillory::Quornfield
