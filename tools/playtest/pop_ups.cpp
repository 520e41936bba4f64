/*
 * Clears what covers the shop one layer at a time. ClearOne deals with the first obstacle it
 * meets, in the order of ads and offers, a fade, then an explanation or level-up, and ClearPopUps
 * repeats it until a pass finds nothing.
 */
#include "playtest/pop_ups.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "hub/hud_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "playtest/driver.h"
#include "playtest/interruptions.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kCloseSeconds = 0.8f;
constexpr float kPatienceSeconds = 10;

bool ClearOne(Driver& driver) {
  if (ClearAdsAndOffers(driver)) return true;
  if (const Object* fade = HUDPanelManager::Instance()->fade->Owner(); fade->ActiveSelf()) {
    driver.WaitUntil("a fade to end", kPatienceSeconds, [fade] { return !fade->ActiveSelf(); });
    return true;
  }
  const bool explains = !ShopPanelManager::Instance()->tutorialPanels.empty();
  if (!explains && !HUDPanelManager::Instance()->fullScreenUIVisible) return false;
  const char* close = explains ? "GotIt" : "LevelUpClose";
  // A full-screen UI without the expected button is left open and counts as nothing in the way,
  // which also ends the loop in ClearPopUps.
  if (FindAll(close).empty()) return false;
  driver.WaitUntil(close, kPatienceSeconds, [&] { return driver.CanTap(close) || ClearAdsAndOffers(driver); });
  driver.Tap(close);
  driver.Wait(kCloseSeconds);
  return true;
}
}  // namespace

bool ClearPopUps(Driver& driver) {
  bool any = false;
  while (ClearOne(driver)) any = true;
  return any;
}

}  // namespace Tillory::Playtest
