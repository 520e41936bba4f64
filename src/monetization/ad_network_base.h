// What the ad manager asks of a network, and the revenue report that both adapters send for every paid impression.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/app_static.h"
#include "engine/scene/component.h"
#include "monetization/ad_call_location.h"
#include "monetization/ad_type.h"
#include "monetization/namespaces.h"
#include "platform/analytics.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

class AdNetworkBase : public Component {
 public:
  // Paid impressions since the game started, in-world boards included.
  static inline AppStatic<int> adCount{0};

  // The network has reported that it is ready.
  bool isInitialized = false;

  virtual void Initialize() = 0;

  // Whether one can be shown now. With `doRequest`, a miss starts a load.
  virtual bool HasInterstitial(bool doRequest) = 0;
  virtual bool HasRewarded(bool doRequest) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void ShowAppOpen() = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void ShowMrec() = 0;
  virtual void HideMrec() = 0;
  virtual void DestroyMrec() = 0;

 protected:
  // Real seconds. A reward is handed on sooner than a close, so that it reaches the manager first.
  static constexpr float kLongHandOff = 1.5f;
  static constexpr float kShortHandOff = 0.5f;

  // One paid impression, in the words that each back end expects.
  struct Impression {
    std::optional<AdType> kind;  // Empty for a format that the game does not know.
    std::string unitId;
    std::string formatName;
    std::string platform;
    std::string firebaseSource;
    std::string metricsSource;
    std::string mediaSource;
    AdRevenue adjust;
    // AdMob tells ByteBrew before AudienceLab, MAX the other way round.
    bool byteBrewFirst = false;
  };

  // At the start of each adapter's initialization: every kind's count of paid impressions starts again at 0.
  static void ResetCountsPerType();

  void HandOff(float realSeconds, std::function<void()> continuation);
  // Firebase hears at once, the others after the long hand-off.
  void ReportRevenue(Impression impression);
  // All at once, and not to AudienceLab.
  static void ReportPlainBannerRevenue(const Impression& impression);

 private:
  static void ReportToFirebase(const Impression& impression);
  static void FinishReport(const Impression& impression);
  static void Count(AdType kind);
  static void ReportToByteBrew(const Impression& impression, AdCallLocation location);
  static void ReportToAudienceLab(const Impression& impression);

  // By the kind's position among the kinds.
  // One slot for each of the nine kinds of ad.
  static inline AppStatic<std::array<int, 9>> _adCountsPerType;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::AdNetworkBase;

}  // namespace Tillory::Quornfield
