/*
 * Carries out the presses on the cheat panel, mostly by passing each one on to the manager that
 * owns the thing changed. Experience normally goes through Prefs, while LevelUp() writes the
 * stored value itself and then tells the HUD. The ad and frame-counter switches keep their own
 * flags here; the speed and language switches read the present state instead. A changed time scale
 * is put back when the panel goes.
 */
#include "hub/dev_cheats_manager.h"

#include "arcade/arcade_machine.h"
#include "core/electronic_equipment_type.h"
#include "core/item_manager.h"
#include "core/prefs.h"
#include "core/static_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_manager.h"
#include "player/battery_handler.h"
#include "player/trolley.h"
#include "player/trolley_stand.h"
#include "store/box_manager.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kCashGift = 1'000'000;
constexpr int kEnergyGift = 10'000;
constexpr int kLevel50Xp = 116151;
constexpr float kFastForward = 3;
constexpr float kFarPastFlat = 120;

// Goes through Prefs, whose event can start a level-up by itself.
void GiveXp(int amount) { Prefs::SetUserXp(Prefs::Plus(Prefs::UserXp(), amount)); }

}  // namespace

void DevCheatsManager::Awake() { abTestPanel->SetActive(false); }

void DevCheatsManager::OnDestroy() {
  // The time scale belongs to the engine and not to the world, so it would stay at triple speed
  // after a reload. The exact comparison holds because ToggleSpeed() sets this same constant; a
  // scale set by others is left alone.
  if (Time::Scale() == kFastForward) Time::SetScale(1);
}

void DevCheatsManager::AddCash() { HUDPanelManager::Instance()->AddUpdate_CashCount(kCashGift, true); }
void DevCheatsManager::AddEnergy() { HUDPanelManager::Instance()->AddUpdate_UserEnergy(kEnergyGift); }
void DevCheatsManager::AddXP() { GiveXp(10); }
void DevCheatsManager::AddXP100() { GiveXp(100); }
void DevCheatsManager::AddXP500() { GiveXp(500); }
void DevCheatsManager::Level50() { Prefs::SetUserXp(kLevel50Xp); }
void DevCheatsManager::SkipTut() { AlertSystem::Instance()->SkipAlerts(); }

void DevCheatsManager::LevelUp() {
  int min = 0;
  int max = 0;
  // Fills in both ends of the band of experience that the player is in.
  ItemManager::Instance()->FindMeLevel(min, max);
  const int xp = Prefs::UserXp();
  // Past the last level there is no band to fill, and writing its end of 0 would wipe the experience.
  if (max <= xp) return;
  // With 130 XP in a band of 100 to 200 this logs 70 missing, and 200 is stored below.
  Log::Info("Debug :: {} XP in {}..{}, {} missing", xp, min, max, max - xp);
  // Past Prefs, whose event would start a second level-up.
  Preferences::SetInt("UserXP", max);
  HUDPanelManager::Instance()->LevelUp();
}

void DevCheatsManager::FillRacks() { RackManager::Instance()->FillRacks(); }

void DevCheatsManager::BulkBoxes() { BoxManager::Instance()->BulkBoxes(); }
void DevCheatsManager::ClearBoxes() { BoxManager::Instance()->ClearBoxes(); }
void DevCheatsManager::BatteryBox() { BoxManager::Instance()->CreateMiscellaneousBoxWithItem(1, -1); }
void DevCheatsManager::AddHour() { UIManager::Instance()->AddHour(); }

void DevCheatsManager::RefillTrolley() {
  // The cast gives null for a null or for another kind of furniture, and then the button does
  // nothing.
  const auto* stand =
      dynamic_cast<TrolleyStand*>(RackManager::Instance()->GetSpecialFurniture(ElectronicEquipmentType::Trolley));
  // Far past the whole of it: no cell stays lit, and the battery counts as flat.
  if (stand) stand->GetTrolley()->GetBatteryHandler()->SetBatteryRefill(kFarPastFlat);
}

void DevCheatsManager::ArcadeMod() {
  for (ArcadeMachine* game : arcadeGames) game->CheatMode();
}

// Any scale other than 1, a pause's 0 included, goes back to 1.
void DevCheatsManager::ToggleSpeed() { Time::SetScale(Time::Scale() == 1 ? kFastForward : 1); }

void DevCheatsManager::ToggleAds() {
  adsStatus = !adsStatus;
  // The block is the reverse of the switch. The first press turns adsStatus from true to false, so
  // it blocks interstitials and leaves after hiding the banner; the second lifts both blocks
  // before it asks for the banner again.
  AdsManager::BlockInterstitials = !adsStatus;
  if (!adsStatus) return AdsManager::Instance()->HideAndBlockBanner();
  AdsManager::BlockBanner = false;
  AdsManager::Instance()->ShowBanner(AdCallLocation::Banner);
}

void DevCheatsManager::ToggleFPS() {
  // The flag starts as false, so the counter has to start hidden for the first press to show it.
  fpsStatus = !fpsStatus;
  fpsCounter->SetActive(fpsStatus);
}

void DevCheatsManager::ToggleLanguages() { languages->SetActive(!languages->ActiveSelf()); }

void DevCheatsManager::OpenABTester() {
  abTestPanel->SetActive(true);
  panel->SetActive(false);
}

void DevCheatsManager::SceneReload() { StaticDataManager::ReloadWorld(); }

}  // namespace Tillory::Quornfield
