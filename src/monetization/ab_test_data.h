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
  static void SetCashRewardScaleValue(int value) { SetValue(ABTestType::CashRewardScaled, value); }
  // What the free-energy ad pays.
  static int EnergyRewardScaledValue() { return Value(ABTestType::EnergyRewardScaled); }
  static void SetEnergyRewardScaledValue(int value) { SetValue(ABTestType::EnergyRewardScaled, value); }
  // Energy for each started minute, to finish a delivery at once.
  static int EnergyMinuteDeliveryValue() { return Value(ABTestType::EnergyPerMinute); }
  static void SetEnergyMinuteDeliveryValue(int value) { SetValue(ABTestType::EnergyPerMinute, value); }
  // Customers served by hand for each checkout interstitial.
  static int AdsAfterCustomersProcessValue() { return Value(ABTestType::AdsAfterCustomerProcess); }
  static void SetAdsAfterCustomersProcessValue(int value) { SetValue(ABTestType::AdsAfterCustomerProcess, value); }
  // Seconds between automatic interstitials.
  static int IdleAdsIntervalValue() { return Value(ABTestType::IdleAdsInterval); }
  static void SetIdleAdsIntervalValue(int value) { SetValue(ABTestType::IdleAdsInterval, value); }
  // The delivery-time formula, 1 to 4.
  static int DeliveryTimeCalValue() { return Value(ABTestType::DeliveryTimeCalculation); }
  static void SetDeliveryTimeCalValue(int value) { SetValue(ABTestType::DeliveryTimeCalculation, value); }
  // The energy of the resume offer, which takes the place of app-open ads; 0 turns it off.
  static int InterstitialAppOpenValue() { return Value(ABTestType::InterstitialAppOpen); }
  static void SetInterstitialAppOpenValue(int value) { SetValue(ABTestType::InterstitialAppOpen, value); }
  static ImmersiveAdsGroup ImmersiveAdsWaterfall() {
    return static_cast<ImmersiveAdsGroup>(Value(ABTestType::ImmersiveAdsWaterfall));
  }
  static void SetImmersiveAdsWaterfall(ImmersiveAdsGroup value) {
    SetValue(ABTestType::ImmersiveAdsWaterfall, static_cast<int>(value));
  }

  static bool SimplifiedIntersValue() { return IsOn(ABTestType::SimplifiedInters); }
  static void SetSimplifiedIntersValue(bool value) { SetOn(ABTestType::SimplifiedInters, value); }
  // No interstitials and no banners.
  static bool BlockInterstitialValue() { return IsOn(ABTestType::NoInterstitials); }
  static void SetBlockInterstitialValue(bool value) { SetOn(ABTestType::NoInterstitials, value); }
  static bool OutOfResourcePanelsValue() { return IsOn(ABTestType::OutOfResourcePanel); }
  static void SetOutOfResourcePanelsValue(bool value) { SetOn(ABTestType::OutOfResourcePanel, value); }
  static bool TimedDoubleProfit() { return IsOn(ABTestType::TimedDoubleProfit); }
  static void SetTimedDoubleProfit(bool value) { SetOn(ABTestType::TimedDoubleProfit, value); }
  static bool RewardsForInterstitial() { return IsOn(ABTestType::RewardsForInterstitials); }
  static void SetRewardsForInterstitial(bool value) { SetOn(ABTestType::RewardsForInterstitials, value); }
  // The day summary offers to double the day's income.
  static bool DoubleReward() { return IsOn(ABTestType::DoubleReward); }
  static void SetDoubleReward(bool value) { SetOn(ABTestType::DoubleReward, value); }

 private:
  static bool IsOn(ABTestType test) { return Value(test) == 1; }
  static void SetOn(ABTestType test, bool value) { SetValue(test, value ? 1 : 0); }
};

}  // namespace Tillory::Quornfield
