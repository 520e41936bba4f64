/*
 * Looks up every key, default and stored value of the A/B tests in one table. Value and SetValue
 * go through the same row and therefore the same preference key, and the typed getters and
 * switches of the class all end in these two. An unknown test throws, except in
 * GetIntDefaultValue.
 */
#include "monetization/ab_test_data.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/io/preferences.h"

namespace Tillory::Quornfield {
namespace {

struct Test {
  ABTestType type;
  const char* preferenceKey;
  const char* remoteKey;
  int defaultValue;
};

// Each ABTestType needs a row here, or Value and SetValue throw for it. Renaming a preference key
// cuts an install off from the number it stored, and the test falls back to its default.
constexpr Test kTests[] = {
    {ABTestType::AdsIntroduction, "ABTestADIntro", "adsIntro", 0},
    {ABTestType::CashRewardScaled, "ABTestScaledRewardedCash", "scaledCashReward", 0},
    {ABTestType::EnergyRewardScaled, "ABTestScaledRewardedEnergy", "rewardedEnergyCount", 10},
    {ABTestType::EnergyPerMinute, "ABTestEnergyMinuteDelivery", "energyMinuteDelivery", 2},
    {ABTestType::SimplifiedInters, "ABTestSimplifiedInters", "simplifiedInters", 0},
    {ABTestType::NoInterstitials, "ABTestBlockInterstitials", "blockInters", 0},
    {ABTestType::OutOfResourcePanel, "ABTestOutOfResourcePanel", "showResourcePanel", 0},
    {ABTestType::AdsAfterCustomerProcess, "ABTestAdsAfterCustomerProcessv1", "activeAdsInterval", 5},
    {ABTestType::IdleAdsInterval, "ABTestIdleAdsInterval", "idleAdsInterval", 120},
    {ABTestType::DeliveryTimeCalculation, "ABTestDeliveryTimeCalv1", "fasterDeliveryValues", 1},
    {ABTestType::ImmersiveAdsWaterfall, "ABTestImmersiveAdsWaterfall", "immersiveAdsGroup", 0},
    {ABTestType::InterstitialAppOpen, "ABTestInterstitialAppOpen", "interAppOpen", 0},
    {ABTestType::TimedDoubleProfit, "ABTestTimedDoubleProfit", "showDoubleProfit", 0},
    {ABTestType::RewardsForInterstitials, "ABTestRewardsForInterstitials", "interstitialReward", 0},
    {ABTestType::DoubleReward, "ABTestDoubleReward", "dayEndBonus", 0},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means no
// such row.
const Test* Find(ABTestType type) {
  for (const Test& test : kTests) {
    if (test.type == type) return &test;
  }
  return nullptr;
}

const Test& Require(ABTestType type) {
  if (const Test* test = Find(type)) return *test;
  throw std::out_of_range("abTestType");
}

}  // namespace

std::string ABTestData::GetABTestKey(ABTestType abTestType) { return Require(abTestType).preferenceKey; }

std::string ABTestData::GetRemoteConfigKey(ABTestType abTestType) {
  if (const Test* test = Find(abTestType)) return test->remoteKey;
  throw std::out_of_range(fmt::format("Couldn't find Remote Config key For {}", static_cast<int>(abTestType)));
}

// Logs and answers 0 where the key lookups would throw, so a 0 can be a real default or an unknown
// test.
int ABTestData::GetIntDefaultValue(ABTestType abTestType) {
  if (const Test* test = Find(abTestType)) return test->defaultValue;
  Log::Error("Couldn't find integer Default Value for : {}", static_cast<int>(abTestType));
  return 0;
}

int ABTestData::Value(ABTestType test) {
  const Test& row = Require(test);
  // The default is only passed along as the fallback. A changed default therefore reaches installs
  // that have stored nothing, while a stored number wins over it.
  return Preferences::GetInt(row.preferenceKey, row.defaultValue);
}

void ABTestData::SetValue(ABTestType test, int value) { Preferences::SetInt(Require(test).preferenceKey, value); }

}  // namespace Tillory::Quornfield
