#include "platform/local/stand_in.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "platform/device.h"
#include "platform/local/placeholder_stage.h"

namespace Tillory::StandIn {
namespace {

constexpr float kAnswerSeconds = 0.1f;

}  // namespace

bool Fails(ServiceFault fault) { return std::ranges::count(Settings::Get<StandInSettings>().failing, fault) > 0; }

bool Fills(ServiceFault noFill, const std::string& unitId) {
  // Throws if no Device has been provided, unless an empty unit or a fault has settled the answer
  // first.
  return !unitId.empty() && !Fails(noFill) && Service<Device>().InternetReachable() &&
         std::ranges::count(Settings::Get<StandInSettings>().failingUnits, unitId) == 0;
}

void Later(std::function<void()> answer) {
  PlaceholderStage::Get().StartAsync(AfterRealSeconds(kAnswerSeconds, std::move(answer)));
}

void Later(const Referable* asker, std::function<void()> answer) {
  // Captures the life and not the asker, which may be destroyed before the check.
  Later([life = asker->Life(), answer = std::move(answer)] {
    if (life.Alive()) answer();
  });
}

}  // namespace Tillory::StandIn
