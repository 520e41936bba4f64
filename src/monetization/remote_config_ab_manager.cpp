#include "monetization/remote_config_ab_manager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "hub/double_timed_profit_handler.h"
#include "monetization/ads_setting.h"
#include "monetization/events_tracker.h"
#include "platform/remote_config.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

// Variants 1 to 4.
constexpr std::array<std::string_view, 4> kDeliveryVariants{"base55,queue0.35", "base40,queue0.25", "base30,queue0.15",
                                                            "base15,queue0.05"};

void Say(std::string_view line, Log::Level level = Log::Level::Info) {
  if (AdsSetting::Instance()->buildType == BuildType::Production) return;
  Log::Write(level, fmt::format("RemoteConfig/ABTest: {}", line));
}

// Reads a test's remote value and reports that this install now takes part.
template <class Value, class Remote>
Value Conduct(ABTestType test, Remote (RemoteConfigService::*get)(const std::string&) const) {
  const std::string key = ABTestData::GetRemoteConfigKey(test);
  const auto value = static_cast<Value>((Service<RemoteConfigService>().*get)(key));
  const std::string text = ToText(value);
  Say(fmt::format("Test Conducted ({}), key: {}, fetchedValue: {}", EnumName(test), key, text));
  EventsTracker::Instance()->TrackEvent(
      "ABTestConducted", {{"testName", ABTestData::GetABTestKey(test)}, {"testValue", text}}, SDKType::ByteBrew);
  return value;
}

}  // namespace

Routine RemoteConfig_ABManager::Fetch() {
  RemoteConfigService& remote = Service<RemoteConfigService>();
  Say("Fetching Data...");
  onStatusChanged.Raise("Initialized, now Fetching Remote Data");
  Answer<RemoteConfigService::Fetched> answer;
  remote.Fetch(answer);
  const RemoteConfigService::Fetched fetched = co_await answer.Get();

  if (fetched.status == FetchStatus::Pending) {
    co_return Say("Fetching hasn't finished, still calling Fetch Completed", Log::Level::Error);
  }
  if (fetched.status != FetchStatus::Success) {
    co_return Say(fmt::format("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(fetched.status)),
                  Log::Level::Error);
  }
  onStatusChanged.Raise("Initialized and Remote Data Fetched sending it to Main Thread");
  remote.Activate();
  _availableFetchedKeys = remote.Keys();
  Say(fmt::format("Data Loaded Successfully, Fetch Time: {}.", fetched.time));
  onStatusChanged.Raise("Initialized and Remote Data Fetched");
  FetchAbTestsValues();
}

void RemoteConfig_ABManager::FetchAbTestsValues() {
  AssignNumber(ABTestType::CashRewardScaled);
  AssignNumber(ABTestType::EnergyRewardScaled);
  AssignNumber(ABTestType::EnergyPerMinute);
  AssignSwitch(ABTestType::SimplifiedInters);
  AssignSwitch(ABTestType::NoInterstitials);
  AssignSwitch(ABTestType::OutOfResourcePanel);
  AssignNumber(ABTestType::AdsAfterCustomerProcess);
  AssignNumber(ABTestType::IdleAdsInterval);
  AssignDeliveryVariant();
  AssignImmersiveAdsGroup();
  AssignNumber(ABTestType::InterstitialAppOpen);
  AssignSwitch(ABTestType::RewardsForInterstitials);
  AssignSwitch(ABTestType::DoubleReward);
  AssignSwitch(ABTestType::TimedDoubleProfit);
  DoubleTimedProfitHandler::StartOffer(ABTestData::TimedDoubleProfit());
}

bool RemoteConfig_ABManager::CanConductAbTest(ABTestType test) const {
  const std::string key = ABTestData::GetRemoteConfigKey(test);
  if (std::ranges::find(_availableFetchedKeys, key) == _availableFetchedKeys.end()) {
    Say(fmt::format("key: {} not found in Fetched Remote Config keys", key));
    return false;
  }
  if (Preferences::HasKey(ABTestData::GetABTestKey(test))) {
    Say(fmt::format("AB Test {} is already Conducted", EnumName(test)));
    return false;
  }
  return true;
}

void RemoteConfig_ABManager::AssignNumber(ABTestType test) {
  if (CanConductAbTest(test)) ABTestData::SetValue(test, Conduct<int>(test, &RemoteConfigService::GetInteger));
  onValueApplied.Raise(test, ToText(ABTestData::Value(test)));
}

void RemoteConfig_ABManager::AssignSwitch(ABTestType test) {
  if (CanConductAbTest(test)) ABTestData::SetValue(test, Conduct<bool>(test, &RemoteConfigService::GetBool) ? 1 : 0);
  if (test != ABTestType::TimedDoubleProfit) onValueApplied.Raise(test, ToText(ABTestData::Value(test) == 1));
}

void RemoteConfig_ABManager::AssignDeliveryVariant() {
  constexpr ABTestType kTest = ABTestType::DeliveryTimeCalculation;
  std::string text(kDeliveryVariants.front());
  if (CanConductAbTest(kTest)) {
    text = Conduct<std::string>(kTest, &RemoteConfigService::GetText);
    ABTestData::SetValue(kTest, GetMappedValue(text));
  }
  onValueApplied.Raise(kTest, text);
}

void RemoteConfig_ABManager::AssignImmersiveAdsGroup() {
  constexpr ABTestType kTest = ABTestType::ImmersiveAdsWaterfall;
  if (CanConductAbTest(kTest)) {
    const std::string text = Service<RemoteConfigService>().GetText(ABTestData::GetRemoteConfigKey(kTest));
    if (const auto group = ParseImmersiveAdsGroup(text)) {
      Conduct<std::string>(kTest, &RemoteConfigService::GetText);
      ABTestData::SetValue(kTest, static_cast<int>(*group));
    } else {
      Say(fmt::format("\"{}\" is no immersive ads group; the test stays unassigned", text), Log::Level::Error);
    }
  }
  onValueApplied.Raise(kTest, std::string(EnumName(ABTestData::ImmersiveAdsWaterfall())));
}

int RemoteConfig_ABManager::GetMappedValue(std::string_view input) {
  const auto found = std::ranges::find(kDeliveryVariants, input);
  return found == kDeliveryVariants.end() ? 1 : static_cast<int>(found - kDeliveryVariants.begin()) + 1;
}

std::optional<ImmersiveAdsGroup> RemoteConfig_ABManager::ParseImmersiveAdsGroup(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error == std::errc() && stop == end) return static_cast<ImmersiveAdsGroup>(number);
  return ParseEnum<ImmersiveAdsGroup>(text);
}

}  // namespace Tillory::Quornfield
