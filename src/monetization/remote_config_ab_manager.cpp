/*
 * Fetches the remote values in a coroutine and turns them into A/B test assignments.
 * FetchDataAsync keeps the service and starts FetchComplete, which on success activates the
 * values, stores their keys and calls FetchAbTestsValues. That pass reads a test's remote value
 * only if its key was fetched and this install has no preference for the test yet; otherwise the
 * value held by ABTestData stands. Reading a value also reports the test to analytics.
 */
#include "monetization/remote_config_ab_manager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "hub/ab_testing_panel.h"
#include "hub/double_timed_profit_handler.h"
#include "monetization/ads_setting.h"
#include "monetization/events_tracker.h"
#include "platform/remote_config.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

// Silent in production builds, errors included. It reads AdsSetting without a check, so that
// instance must exist before anything here logs.
void Say(std::string_view line, Log::Level level = Log::Level::Info) {
  if (AdsSetting::Instance()->buildType == BuildType::Production) return;
  Log::Write(level, fmt::format("RemoteConfig/ABTest: {}", line));
}

void ShowStatus(std::string_view message) {
  if (ABTestingPanel* panel = ABTestingPanel::Instance()) panel->UpdateFirebaseStatus(message);
}

void ShowApplied(ABTestType test, const std::string& value) {
  if (ABTestingPanel* panel = ABTestingPanel::Instance()) panel->UpdateAppliedValueOnUI(test, value);
}

}  // namespace

void RemoteConfig_ABManager::OnAwake() {
  if (ABTestingPanel* panel = ABTestingPanel::Instance()) panel->SetTestCarsAttributes();
}

void RemoteConfig_ABManager::FetchDataAsync(RemoteConfigService& firebaseRemoteConfigInst) {
  // Set before the routine starts, since FetchComplete dereferences it at once. The Fetch_ABTest
  // readers use the same pointer later, so the service has to outlive them.
  _firebaseRemoteConfigInst = &firebaseRemoteConfigInst;
  StartAsync(FetchComplete());
}

Routine RemoteConfig_ABManager::FetchComplete() {
  RemoteConfigService& remote = *_firebaseRemoteConfigInst;
  Say("Fetching Data...");
  ShowStatus("Initialized, now Fetching Remote Data");
  Answer<RemoteConfigService::Fetched> answer;
  remote.Fetch(answer);
  // The routine is suspended here until the service answers. `answer` is a local of the coroutine
  // and lives on across the wait, so it can be filled in later.
  const RemoteConfigService::Fetched fetched = co_await answer.Get();

  // A status other than Success ends the routine before the keys are stored, so this fetch assigns
  // no test.
  if (fetched.status == FetchStatus::Pending) {
    co_return Say("Fetching hasn't finished, still calling Fetch Completed", Log::Level::Error);
  }
  if (fetched.status != FetchStatus::Success) {
    co_return Say(
        fmt::format("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", EnumName(fetched.status)),
        Log::Level::Error);
  }
  ShowStatus("Initialized and Remote Data Fetched sending it to Main Thread");
  // Firebase Remote Config does not serve fetched values until they are activated, so this comes
  // before the keys and values are read.
  remote.Activate();
  // CanConductAbTest searches this list, so it must be filled before FetchAbTestsValues runs.
  _availableFetchedKeys = remote.Keys();
  Say(fmt::format("Data Loaded Successfully, Fetch Time: {}.", fetched.time));
  ShowStatus("Initialized and Remote Data Fetched");
  FetchAbTestsValues();
}

void RemoteConfig_ABManager::FetchAbTestsValues() {
  using T = ABTestType;
  // Assigns the test if it is still open, then shows what the getter returns, so the panel also
  // gets a value when nothing new was assigned. The setter and getter passed in must belong to the
  // same test.
  const auto number = [this](T test, void (*set)(int), int (*get)()) {
    if (CanConductAbTest(test)) set(Fetch_ABTest_int(test));
    ShowApplied(test, ToText(get()));
  };
  // The same for a switch; passing false for showIt assigns without writing to the panel.
  const auto onOff = [this](T test, void (*set)(bool), bool (*get)(), bool showIt = true) {
    if (CanConductAbTest(test)) set(Fetch_ABTest_bool(test));
    if (showIt) ShowApplied(test, ToText(get()));
  };

  number(T::CashRewardScaled, ABTestData::SetCashRewardScaleValue, ABTestData::CashRewardScaleValue);
  number(T::EnergyRewardScaled, ABTestData::SetEnergyRewardScaledValue, ABTestData::EnergyRewardScaledValue);
  number(T::EnergyPerMinute, ABTestData::SetEnergyMinuteDeliveryValue, ABTestData::EnergyMinuteDeliveryValue);
  onOff(T::SimplifiedInters, ABTestData::SetSimplifiedIntersValue, ABTestData::SimplifiedIntersValue);
  onOff(T::NoInterstitials, ABTestData::SetBlockInterstitialValue, ABTestData::BlockInterstitialValue);
  onOff(T::OutOfResourcePanel, ABTestData::SetOutOfResourcePanelsValue, ABTestData::OutOfResourcePanelsValue);
  number(T::AdsAfterCustomerProcess, ABTestData::SetAdsAfterCustomersProcessValue,
         ABTestData::AdsAfterCustomersProcessValue);
  number(T::IdleAdsInterval, ABTestData::SetIdleAdsIntervalValue, ABTestData::IdleAdsIntervalValue);

  std::string deliveryText = "base55,queue0.35";
  if (CanConductAbTest(T::DeliveryTimeCalculation)) {
    deliveryText = Fetch_ABTest_string(T::DeliveryTimeCalculation);
    // The text is turned into its variant number before it is set: "base30,queue0.15" becomes 3.
    ABTestData::SetDeliveryTimeCalValue(GetMappedValue(deliveryText));
  }
  ShowApplied(T::DeliveryTimeCalculation, deliveryText);

  if (CanConductAbTest(T::ImmersiveAdsWaterfall)) {
    const std::string text = Fetch_ABTest_string(T::ImmersiveAdsWaterfall);
    // Mends one unreadable remote text stopping every later test of the pass, launch after launch.
    if (const auto group = ParseImmersiveAdsGroup(text)) {
      ABTestData::SetImmersiveAdsWaterfall(*group);
    } else {
      Say(fmt::format("\"{}\" is no immersive ads group; the test stays unassigned", text), Log::Level::Error);
    }
  }
  ShowApplied(T::ImmersiveAdsWaterfall, std::string(EnumName(ABTestData::ImmersiveAdsWaterfall())));

  number(T::InterstitialAppOpen, ABTestData::SetInterstitialAppOpenValue, ABTestData::InterstitialAppOpenValue);
  onOff(T::RewardsForInterstitials, ABTestData::SetRewardsForInterstitial, ABTestData::RewardsForInterstitial);
  onOff(T::DoubleReward, ABTestData::SetDoubleReward, ABTestData::DoubleReward);
  onOff(T::TimedDoubleProfit, ABTestData::SetTimedDoubleProfit, ABTestData::TimedDoubleProfit, false);
  // Runs on each pass, whether or not the test was assigned in it. It has to follow the line above
  // to see a value that has just been set.
  DoubleTimedProfitHandler::StartOffer(ABTestData::TimedDoubleProfit());
}

bool RemoteConfig_ABManager::CanConductAbTest(ABTestType abTestType) const {
  // The remote key is checked first, so a test without one is logged as missing and its preference
  // is not looked up.
  return RemoteHasKey(abTestType) && !AbTestConducted(abTestType);
}

bool RemoteConfig_ABManager::RemoteHasKey(ABTestType abTestType) const {
  const std::string key = ABTestData::GetRemoteConfigKey(abTestType);
  if (std::ranges::find(_availableFetchedKeys, key) != _availableFetchedKeys.end()) return true;
  Say("key: " + key + " not found in Fetched Remote Config keys");
  return false;
}

// What counts is that the preference exists, not what it holds, so a test that was given 0 or
// false is still conducted and is not assigned again.
bool RemoteConfig_ABManager::AbTestConducted(ABTestType abTestType) {
  if (!Preferences::HasKey(ABTestData::GetABTestKey(abTestType))) return false;
  Say(fmt::format("AB Test {} is already Conducted", EnumName(abTestType)));
  return true;
}

// The Fetch_ABTest readers call this before they return, so calling one merely to look at a value
// also reports the test as conducted. The event names the test by its preference key, while the
// log line gives the remote key.
void RemoteConfig_ABManager::Conducted(ABTestType abTestType, const std::string& value) const {
  Say(fmt::format("Test Conducted ({}), key: {}, fetchedValue: {}", EnumName(abTestType),
                  ABTestData::GetRemoteConfigKey(abTestType), value));
  EventsTracker::Instance()->TrackEvent(
      "ABTestConducted", {{"testName", ABTestData::GetABTestKey(abTestType)}, {"testValue", value}}, SDKType::ByteBrew);
}

// A remote 4294967301, which is 2^32 + 5, comes out as 5, and that cut value is also the one
// reported.
int RemoteConfig_ABManager::Fetch_ABTest_int(ABTestType abTestType) const {
  // The low 32 bits of the remote number.
  const auto value =
      static_cast<int>(_firebaseRemoteConfigInst->GetInteger(ABTestData::GetRemoteConfigKey(abTestType)));
  Conducted(abTestType, ToText(value));
  return value;
}

bool RemoteConfig_ABManager::Fetch_ABTest_bool(ABTestType abTestType) const {
  const bool value = _firebaseRemoteConfigInst->GetBool(ABTestData::GetRemoteConfigKey(abTestType));
  Conducted(abTestType, ToText(value));
  return value;
}

std::string RemoteConfig_ABManager::Fetch_ABTest_string(ABTestType abTestType) const {
  std::string value = _firebaseRemoteConfigInst->GetText(ABTestData::GetRemoteConfigKey(abTestType));
  Conducted(abTestType, value);
  return value;
}

// The whole text must match: "base40,queue0.25" gives 2, but the same text with a space after the
// comma is not in the map and gives 1.
int RemoteConfig_ABManager::GetMappedValue(std::string_view input) const {
  const auto found = fasterDeliveryValueMap.find(input);
  return found == fasterDeliveryValueMap.end() ? 1 : found->second;
}

std::optional<ImmersiveAdsGroup> RemoteConfig_ABManager::ParseImmersiveAdsGroup(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // A number counts only if it uses up the whole text: "2" is taken as group 2, while "2x" stops
  // at the x and is tried as a name. from_chars skips no leading space, so " 2" is tried as a name
  // too, as is an empty text.
  if (error == std::errc() && stop == end) return static_cast<ImmersiveAdsGroup>(number);
  return ParseEnum<ImmersiveAdsGroup>(text);
}

}  // namespace Tillory::Quornfield
