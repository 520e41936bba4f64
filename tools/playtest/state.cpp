#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "core/prefs.h"
#include "core/static_data_manager.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/splash_screen_manager.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

using namespace Quornfield;
using Facts = nlohmann::ordered_json;

namespace {
constexpr double kHalfACent = 0.005;

double Hundredths(double value) { return std::round(value * 100) / 100; }

void AddProgress(Facts& facts) {
  facts["cash"] = Hundredths(Prefs::UserCash());
  facts["energy"] = Prefs::UserEnergy();
  facts["xp"] = Prefs::UserXp();
  facts["level"] = Prefs::UserLevel();
  facts["day"] = Prefs::DayCount();
  facts["tutorialStep"] = AlertSystem::Instance() ? AlertSystem::Instance()->alertIndex : 0;
  facts["minutesLeft"] = UIManager::Instance() ? UIManager::Instance()->_remainingDayTime : 0;
}

void AddPlayer(Facts& facts) {
  if (FindAll("Player").empty()) return;
  const Vec3 feet = Player()->Position();
  facts["player"] = {{"x", Hundredths(feet.x)},
                     {"y", Hundredths(feet.y)},
                     {"z", Hundredths(feet.z)},
                     {"yaw", Hundredths(DeltaAngle(0, Player()->EulerAngles().y))}};
}

Facts Gather(const Driver& driver) {
  Facts facts;
  facts["ready"] = IsReady();
  facts["seconds"] = Hundredths(driver.Seconds());
  AddProgress(facts);
  facts["errors"] = driver.Errors();
  AddPlayer(facts);
  return facts;
}

Facts Lookup(const Driver& driver, std::string_view key) {
  Facts facts = Gather(driver);
  for (std::string_view rest = key; !rest.empty();) {
    const std::string step(rest.substr(0, rest.find('.')));
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    const Facts::json_pointer pointer("/" + step);
    if (step == "count" && facts.is_structured()) return facts.size();
    if (!facts.contains(pointer)) Fail("the state has no \"{}\"", key);
    facts = Facts(facts[pointer]);
  }
  return facts;
}

bool Holds(double difference, std::string_view op) {
  const int order = std::abs(difference) < kHalfACent ? 0 : static_cast<int>(std::copysign(1, difference));
  if (op == "==" || op == "=") return order == 0;
  if (op == "!=") return order != 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  if (op == ">=") return order >= 0;
  Fail("\"{}\" is no comparison", op);
}
}  // namespace

bool IsReady() {
  return Application::WorldLoadCount() > 0 && StaticDataManager::AllDataLoaded() && !SplashScreenManager::isLoading;
}

std::string StateLine(const Driver& driver) { return Gather(driver).dump(); }

std::string StateValue(const Driver& driver, std::string_view key) { return Lookup(driver, key).dump(); }

bool StateAgrees(const Driver& driver, std::string_view key, std::string_view op, std::string_view value) {
  Facts actual = Lookup(driver, key);
  Facts expected = Facts::parse(value, nullptr, false);
  if (expected.is_discarded()) expected = value;
  if (expected.is_number() && actual.is_structured()) actual = actual.size();
  if (expected.is_number() && actual.is_boolean()) actual = actual.get<bool>() ? 1 : 0;
  if (expected.is_number() && actual.is_number()) return Holds(actual.get<double>() - expected.get<double>(), op);
  if (op != "==" && op != "=" && op != "!=")
    Fail("{} and {} cannot be compared by {}", actual.dump(), expected.dump(), op);
  return Holds(actual == expected ? 0 : 1, op);
}

}  // namespace Tillory::Playtest
