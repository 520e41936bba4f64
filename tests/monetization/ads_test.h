// The real game, with a view of what its stand-in services showed and recorded.
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "core/prefs.h"
#include "engine/io/preferences.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/local/local_device.h"
#include "platform/local/placeholder_stage.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {

class AdsTest : public GameTest {
 protected:
  // Texts as they are; any other value as its JSON.
  using Parameters = std::map<std::string, std::string>;

  static AdsSetting& Setting() { return *AdsSetting::Instance(); }
  static StandInSettings& StandIns() { return Settings::Get<StandInSettings>(); }
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static bool AdShows() { return PlaceholderStage::Get().FullScreen().has_value(); }
  static bool Shows(AdFormat view) { return PlaceholderStage::Get().ViewOnScreen(view) != nullptr; }

  // Long enough for both networks to start and load; the splash is still up.
  void StartNetworks() { driver.Wait(2.5f); }

  // Notes each answer in `answers`.
  AdsManager::RewardCallback Noting() {
    return [this](bool rewarded) { answers.push_back(rewarded); };
  }

  void ServeRemoteValues(const std::string& json) {
    StandIns().remoteConfigFile = driver.DataPath() / "remote.json";
    std::ofstream(StandIns().remoteConfigFile) << json;
  }

  // The parameters of each event of that name which reached that service, over all runs.
  std::vector<Parameters> Sent(std::string_view service, std::string_view event) const {
    std::vector<Parameters> sent;
    std::ifstream file(driver.DataPath() / StandIns().analyticsFile);
    for (std::string line; std::getline(file, line);) {
      const Json record = Json::Parse(line);
      if (TextOf(*record.Find("service")) != service || TextOf(*record.Find("event")) != event) continue;
      Parameters& parameters = sent.emplace_back();
      for (const auto& [key, value] : *record.Find("parameters")->If<Json::Members>()) parameters[key] = TextOf(value);
    }
    return sent;
  }

  std::vector<bool> answers;

 private:
  static std::string TextOf(const Json& value) {
    return value.If<std::string>() ? *value.If<std::string>() : value.Dump();
  }
};

// Matches an event that has at least these parameters.
inline auto With(const std::map<std::string, std::string>& parameters) { return testing::IsSupersetOf(parameters); }

}  // namespace Tillory::Quornfield
