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

  // Where the MREC goes for a point given in fractions of the screen.
  static Vec2 CustomMrecPoint(const ScreenMetrics& screen, Vec2 fraction);

 private:
  void OnSdkInitialized();
  void CreateViews();
  bool Has(AdFormat format, bool doRequest) const;
  void Load(AdFormat format) const;

  void OnLoaded(AdFormat format);
  void OnHidden(AdFormat format);
  void OnFailedToShow(AdFormat format);
  void OnRewardEarned();
  void OnPaid(const MaxImpression& paid);

  // Copied from the settings at initialization.
  std::string _bannerID, _mrecID, _interstitialID, _rewardedID, _appOpenID;
  bool _bannerStatus = false;
  bool _mrecStatus = false;
  // Mends a late reward or close of one rewarded ad answering the next one's request: each answers its own.
  int rewardRequest = 0;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdNetworkAppLovin;

}  // namespace Tillory::Quornfield
