// The values of the remote A/B tests. Each is stored once per install; until then its getter answers the default.
#pragma once

#include <string>

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(ABTestType, AdsIntroduction, CashRewardScaled, EnergyRewardScaled, EnergyPerMinute, SimplifiedInters,
             NoInterstitials, OutOfResourcePanel, AdsAfterCustomerProcess, IdleAdsInterval, DeliveryTimeCalculation,
             ImmersiveAdsWaterfall, InterstitialAppOpen, TimedDoubleProfit, RewardsForInterstitials, DoubleReward)
TILLORY_ENUM(ImmersiveAdsGroup, gadsme, gadsmePubscale, gadsmeAdverty)
// Where ads come into the game: from level 3 on. The A/B tester names the introduction test's values by these.
TILLORY_ENUM(AdIntroCheckPoint, LevelThree)

class ABTestData {
 public:
  // The preference key and the remote key. Both throw std::out_of_range for a value that is no test.
  static std::string GetABTestKey(ABTestType abTestType);
  static std::string GetRemoteConfigKey(ABTestType abTestType);
  static int GetIntDefaultValue(ABTestType abTestType);

  // Any test by its stored number; a switch is 1 when on.
  static int Value(ABTestType test);
  static void SetValue(ABTestType test, int value);

  // The free-cash ad pays level x this + 10.
  static int CashRewardScaleValue() { return Value(ABTestType::CashRewardScaled); }
  // What the free-energy ad pays.
  static int EnergyRewardScaledValue() { return Value(ABTestType::EnergyRewardScaled); }
  // Energy for each started minute, to finish a delivery at once.
  static int EnergyMinuteDeliveryValue() { return Value(ABTestType::EnergyPerMinute); }
  // Customers served by hand for each checkout interstitial.
  static int AdsAfterCustomersProcessValue() { return Value(ABTestType::AdsAfterCustomerProcess); }
  // Seconds between automatic interstitials.
  static int IdleAdsIntervalValue() { return Value(ABTestType::IdleAdsInterval); }
  // The delivery-time formula, 1 to 4.
  static int DeliveryTimeCalValue() { return Value(ABTestType::DeliveryTimeCalculation); }
  // The energy of the resume offer, which takes the place of app-open ads; 0 turns it off.
  static int InterstitialAppOpenValue() { return Value(ABTestType::InterstitialAppOpen); }
  static ImmersiveAdsGroup ImmersiveAdsWaterfall() {
    return static_cast<ImmersiveAdsGroup>(Value(ABTestType::ImmersiveAdsWaterfall));
  }

  static bool SimplifiedIntersValue() { return IsOn(ABTestType::SimplifiedInters); }
  // No interstitials and no banners.
  static bool BlockInterstitialValue() { return IsOn(ABTestType::NoInterstitials); }
  static bool OutOfResourcePanelsValue() { return IsOn(ABTestType::OutOfResourcePanel); }
  static bool TimedDoubleProfit() { return IsOn(ABTestType::TimedDoubleProfit); }
  static bool RewardsForInterstitial() { return IsOn(ABTestType::RewardsForInterstitials); }
  // The day summary offers to double the day's income.
  static bool DoubleReward() { return IsOn(ABTestType::DoubleReward); }

 private:
  static bool IsOn(ABTestType test) { return Value(test) == 1; }
};

}  // namespace Tillory::Quornfield
