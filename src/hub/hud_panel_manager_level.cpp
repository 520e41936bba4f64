// The level, its bar and the pop-up that announces a new one.
#include "core/item_manager.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/async/wait.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/hud_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_manager.h"
#include "monetization/events_tracker.h"
#include "monetization/g_ads_me.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {
constexpr int kLastLevelWithoutAds = 2;
constexpr float kSlideSeconds = 1;
constexpr float kBeatSeconds = 0.2f;
constexpr float kRowSeconds = 0.1f;

float FillOf(const LevelBand& band) {
  return InverseLerp(static_cast<float>(band.min), static_cast<float>(band.max), static_cast<float>(Prefs::UserXp()));
}

void Badge(Object* badge) {
  badge->SetActive(true);
  ShopPanelManager::Instance()->NotifyShop();
}
}  // namespace

void HUDPanelManager::UpdateLevel() { RestartLevelRoutine(false); }

void HUDPanelManager::LevelUp() { RestartLevelRoutine(true); }

void HUDPanelManager::RestartLevelRoutine(bool forced) {
  // A pop-up cut short would have no close button. The routine looks again when it is done.
  if (celebrating) return;
  levelRoutine.Stop();
  levelRoutine = StartRoutine(LevelFilling(forced));
}

Routine HUDPanelManager::LevelFilling(bool forced) {
  for (;; forced = false) {
    const LevelBand band = ItemManager::Instance()->FindMeLevelBand();
    levelParamLocal->SetParameter("VALUE", band.level);
    Prefs::SetUserLevel(band.level);
    if (band.level > kLastLevelWithoutAds) AdsManager::Instance()->IntroduceAds();

    const bool raised = announcedLevel != 0 && band.level > announcedLevel;
    if (!raised && !forced) {
      announcedLevel = band.level;
      SlideBar(FillOf(band), kSlideSeconds);
      co_return;
    }
    co_await SlideBar(1, forced ? 0 : kSlideSeconds);
    // An earlier pop-up, or the day's summary, is read to its end first.
    co_await Until([this, forced] { return forced || !fullScreenUIVisible; });
    celebrating = true;
    co_await Celebrate(raised ? announcedLevel + 1 : band.level, band.level);
    celebrating = false;
    announcedLevel = band.level;
  }
}

Tween HUDPanelManager::SlideBar(float fill, float seconds) {
  Tween::StopAll(levelFill);
  return UITween::FillAmount(levelFill, fill, seconds).WithEase(Ease::Linear);
}

Task<> HUDPanelManager::Celebrate(int firstLevel, int level) {
  GAdsMe::SetPlacementsOn(false);
  fullScreenUIVisible = true;
  SoundManager::Instance()->PlaySound(SoundType::LevelUp, hapticForce::Medium);
  levelNumberTextParam->SetParameter("VALUE", level);
  ListUnlocks(firstLevel, level);
  levelUpButton->SetLocalScale(0);
  confetti->Play("Rest");

  co_await Cover(kBeatSeconds);
  levelUpPop->SetLocalScale(0);
  levelUpPanel->SetActive(true);
  co_await Uncover(kBeatSeconds);
  co_await Tween::Scale(levelUpPop, 1.0f, kBeatSeconds).WithEase(Ease::OutBack);
  for (CanvasGroup* row : levelUpObjs) co_await UITween::Alpha(row, 1, kRowSeconds);

  confetti->Play("Burst");
  TrackCustomLevelCompleteEvent(level - 1);
  EventsTracker::Instance()->TrackLevelProgressionStatus(LevelProgStatusType::Completed, level - 1);
  EventsTracker::Instance()->TrackLevelProgressionStatus(LevelProgStatusType::Started, level);
  co_await Seconds(kRowSeconds);
  levelFill->SetFillAmount(0);
  Tween::Scale(levelUpButton, 1.0f, kRowSeconds);
}

// One change of experience may cross several levels; what any of them unlocks is listed.
void HUDPanelManager::ListUnlocks(int firstLevel, int level) {
  for (Object* row : gridParent->Children()) row->Destroy();
  levelUpObjs.clear();
  const auto unlocks = [firstLevel, level](bool (ItemManager::*unlockedAt)(int) const) {
    for (int each = firstLevel; each <= level; ++each) {
      if (((*ItemManager::Instance()).*unlockedAt)(each)) return true;
    }
    return false;
  };

  const ShopPanelManager& store = *ShopPanelManager::Instance();
  if (unlocks(&ItemManager::FindMeUnlockService)) {
    AddUnlockRow(LocalizationType::NewService);
    Badge(store.ShopSideBarNotifications[ShopPanelManager::kServicesPage]);
  }
  if (unlocks(&ItemManager::FindMeUnlockLicense)) {
    AddUnlockRow(LocalizationType::NewLicense);
    Badge(store.ShopGrowthTabNotifications[ShopPanelManager::kLicenseTab]);
    Preferences::SetBool("NEW_LICENSE_AVAILABLE", true);
  }
  if (unlocks(&ItemManager::FindMeUnlockExpansion)) {
    AddUnlockRow(LocalizationType::NewExpansion);
    Badge(store.ShopGrowthTabNotifications[ShopPanelManager::kExpansionTab]);
    Preferences::SetBool("NEW_EXPANSION_AVAILABLE", true);
  }
  if (unlocks(&ItemManager::FindMeUnlockStorageExpansion)) AddUnlockRow(LocalizationType::NewExpansion);
  if (unlocks(&ItemManager::FindMeUnlockCashCounterExpansion)) AddUnlockRow(LocalizationType::NewCashCounter);
}

void HUDPanelManager::AddUnlockRow(LocalizationType term) {
  const LevelUpHolder* row = Instantiate(templateLevelUp, gridParent)->GetInChildren<LevelUpHolder>();
  row->levelUnlocks->SetTerm(EnumName(term));
  levelUpObjs.push_back(row->group);
}

void HUDPanelManager::CloseLevelUp() {
  UIManager& hub = *UIManager::Instance();
  hub.PlayTapSound();
  FadePanel(2 * kBeatSeconds, [this] {
    if (!InteractionSystem::Instance()->isPlayerInShop) GAdsMe::SetPlacementsOn(true);
    levelUpPanel->SetActive(false);
    fullScreenUIVisible = false;
  });
  hub.CheckAndShowBanner();
  hub.CheckAndEnableBasketBall();
  hub.StartArcade();
}

void HUDPanelManager::TrackCustomLevelCompleteEvent(int completedLevNum) {
  const ItemManager& catalogue = *ItemManager::Instance();
  EventsTracker& tracker = *EventsTracker::Instance();
  tracker.TrackEvent("levelCompleted",
                     {{"level", completedLevNum},
                      {"dayCount", Prefs::DayCount()},
                      {"playtime", tracker.totalPlayTime},
                      {"currencyBalanceCash", Prefs::UserCash()},
                      {"currencyBalanceEnergy", Prefs::UserEnergy()},
                      {"licenseProgress", catalogue.PurchasedProductLicenseCount()},
                      {"expansionProgress", catalogue.PurchasedExpansionsCount()}},
                     SDKType::Both);
}

}  // namespace Tillory::Quornfield
