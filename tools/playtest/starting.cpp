/*
 * Brings the game to a known state by waiting for its panels, tapping its buttons and writing its
 * preferences. StageLevel calls StartGame itself, so it can be the first call of a script.
 * StageLanguage waits for no start and works with whatever exists.
 */
#include "playtest/starting.h"

#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "playtest/driver.h"
#include "playtest/state.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kLongestStartSeconds = 90;
constexpr float kPatienceSeconds = 10;
constexpr float kControlsFadeSeconds = 0.35f;
constexpr float kAmpleCash = 1'000'000;
constexpr int kAmpleEnergy = 10'000;

bool IsFading() { return HUDPanelManager::Instance()->fade->Owner()->ActiveSelf(); }
bool AsksForLanguage() { return UIManager::Instance()->languagePanel.languagePanelBG->Owner()->ActiveSelf(); }
}  // namespace

void StartGame(Driver& driver) {
  driver.WaitUntil("the end of the splash", kLongestStartSeconds,
                   [] { return IsReady() && !IsFading() && UIManager::Instance()->IsRestored(); });
  // The language panel does not show at every start, and without it there is nothing to confirm.
  if (!AsksForLanguage()) return;
  driver.Tap("LanguageConfirm");
  driver.WaitUntil("the language panel to close", kPatienceSeconds, [] { return !AsksForLanguage(); });
}

void StageLevel(Driver& driver, int level) {
  constexpr int kLastCustomerXp = 10;
  constexpr float kBarSeconds = 0.2f;
  StartGame(driver);
  if (level < 1 || level > ItemManager::Instance()->FindMeMaxLevel()) Fail("there is no level {}", level);
  AlertSystem::Instance()->SkipAlerts();
  HUDPanelManager& hud = *HUDPanelManager::Instance();
  // Both calls add a difference, not a total: with 2,500 in cash this adds 997,500 to reach a
  // million.
  hud.AddUpdate_CashCount(kAmpleCash - Prefs::UserCash(), false);
  hud.AddUpdate_UserEnergy(kAmpleEnergy - Prefs::UserEnergy());

  // Read before the experience changes, since the later steps depend on the level the player had.
  const bool rises = level > Prefs::UserLevel();
  int xp = 0;
  int end = 0;
  ItemManager::Instance()->FindMeLevel(level, xp, end);
  // A level is announced when the experience lands on its beginning with some of the bar before it filled.
  if (rises) {
    // For a level that begins at 500, this sets 490 and lets the bar show it before 500 is set
    // below.
    Prefs::SetUserXp(xp - kLastCustomerXp);
    driver.Wait(kBarSeconds);
  }
  Prefs::SetUserXp(xp);
  if (rises) {
    driver.WaitUntil("the level-up pop-up", kPatienceSeconds, [&] { return driver.CanTap("LevelUpClose"); });
    driver.Tap("LevelUpClose");
    driver.WaitUntil("the pop-up to close", kPatienceSeconds, [&] { return !hud.fullScreenUIVisible && !IsFading(); });
  }
  driver.Wait(kControlsFadeSeconds);
}

void StageLanguage(Driver& driver, std::string_view name) {
  const std::optional<LanguageType> language = ParseEnum<LanguageType>(name);
  if (!language) Fail("there is no language \"{}\"", name);
  Prefs::SetSelectedLanguage(*language);
  // Without a hub only the preference is stored.
  if (const auto& hub = UIManager::Instance()) {
    hub->language = *language;
    hub->ApplyLanguage(*language);
    driver.Step();
  }
}

}  // namespace Tillory::Playtest
