// What the stand-ins for ads and analytics share: their settings, their faults and their late answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "platform/settings.h"

namespace Tillory {

TILLORY_ENUM(ServiceFault, AdMobFill, MaxFill, AdShow, ConsentUpdate, ConsentFormLoad, ConsentFormShow, ByteBrew,
             Firebase, Attribution, RemoteConfig, PlacementFill, PlacementContent, NotificationPermission, Review)

struct StandInSettings {
  static constexpr char kSection[] = "standIns";

  std::vector<ServiceFault> failing;
  // Ad units that never fill.
  std::vector<std::string> failingUnits;
  // Inside content/, unless it is an absolute path. Empty for none.
  std::string remoteConfigFile;
  // Inside the data folder.
  std::string analyticsFile = "analytics.jsonl";
  float interstitialSeconds = 3;
  float rewardedSeconds = 4;
};
TILLORY_RECORD(StandInSettings, failing, failingUnits, remoteConfigFile, analyticsFile, interstitialSeconds,
               rewardedSeconds)

namespace StandIn {

bool Fails(ServiceFault fault);
// Whether the network with this fault has an ad for the unit just now.
bool Fills(ServiceFault noFill, const std::string& unitId);
// Calls back after a moment of real time, as a service does. Reloads of the world do not stop it.
void Later(std::function<void()> answer);
// The same, unless `asker` is gone by then.
void Later(const Referable* asker, std::function<void()> answer);

}  // namespace StandIn
}  // namespace Tillory
