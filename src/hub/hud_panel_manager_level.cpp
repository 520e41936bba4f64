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

float FillOf(int min, int max) {
  if (min == max) return 0;
  return Clamp01(static_cast<float>(Prefs::UserXp() - min) / static_cast<float>(max - min));
}

void Badge(Object* badge) {
  badge->SetActive(true);
  ShopPanelManager::Instance()->NotifyShop();
}
}  // namespace

void HUDPanelManager::UpdateLevel() { RestartLevelRoutine(false); }

void HUDPanelManager::LevelUp() { RestartLevelRoutine(true); }

void HUDPanelManager::RestartLevelRoutine(bool forced) {
  // A pop-up cut short would have no close button, so the new look waits for its end.
  if (celebrating) {
    askedDuringCelebration = true;
    return;
  }
  levelRoutine.Stop();
  levelRoutine = StartRoutine(LevelFilling(forced));
}

Routine HUDPanelManager::LevelFilling(bool forced) {
  // The look that waited for a pop-up sees the bar as it stood when it was asked for: full.
  for (bool barFull = false;; forced = false) {
    levelUpObjs.clear();
    const ItemManager& catalogue = *ItemManager::Instance();
    int min = 0;
    int max = 0;
    const int lvl = catalogue.FindMeLevel(min, max);
    levelParamLocal->SetParameter("VALUE", lvl);
    const bool barEmpty = !barFull && Approximately(levelFill->FillAmount(), 0);
    const bool onBoundary = !barEmpty && Prefs::UserXp() == min && lvl > 1;
    // Experience that jumps over a band's beginning still announces the level: silently raised, its unlocks, badges,
    // level events and level-gated doors would wait for the next start.
    const bool jumped = announcedLevel != 0 && lvl > announcedLevel && !onBoundary && !forced;
    const int firstLevel = jumped ? announcedLevel + 1 : lvl;
    // At level 1 there is no band before: a forced pop-up there fills the first one.
    if ((forced || onBoundary) && lvl > 1) catalogue.FindMeLevel(lvl - 1, min, max);
    Prefs::SetUserLevel(lvl);
    if (Prefs::UserLevel() > kLastLevelWithoutAds) AdsManager::Instance()->IntroduceAds();

    float fill = jumped ? 1 : FillOf(min, max);
    if (!forced) co_await SlideBar(fill, kSlideSeconds);
    levelFill->SetFillAmount(fill);
    // Past the table, only the end of the last band counts, and only once: from an empty bar, as at every start, not.
    const int last = catalogue.FindMeMaxLevel();
    if (lvl == last + 1 && !barEmpty && Prefs::UserXp() == catalogue.FindMeLevelMaxExp(last - 1)) fill = 1;
    if (!forced && !Approximately(fill, 1)) {
      announcedLevel = lvl;
      co_return;
    }

    // Over the day's summary or the settings, the pop-up's end would clear their full-screen flag.
    co_await Until([this, forced] { return forced || !fullScreenUIVisible; });
    celebrating = true;
    askedDuringCelebration = false;
    co_await Celebrate(firstLevel, lvl);
    celebrating = false;
    announcedLevel = lvl;
    // After a jump the bar goes on to the share of the new band that the experience has reached.
    if (!askedDuringCelebration && !jumped) co_return;
    barFull = askedDuringCelebration;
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
  ListUnlocks(firstLevel, level);
  levelNumberTextParam->SetParameter("VALUE", level);
  levelUpButton->SetLocalScale(0);
  confetti->Play("Rest");

  co_await Cover(kBeatSeconds);
  levelUpPop->SetLocalScale(0);
  levelUpPanel->SetActive(true);
  fade->SetVisible(false);
  co_await Seconds(kBeatSeconds);
  co_await Tween::Scale(levelUpPop, 1.0f, kBeatSeconds).WithEase(Ease::OutBack);
  for (CanvasGroup* row : levelUpObjs) co_await UITween::Alpha(row, 1, kRowSeconds);

  confetti->Play("Burst");
  TrackCustomLevelCompleteEvent(Prefs::UserLevel() - 1);
  EventsTracker::Instance()->TrackLevelProgressionStatus(LevelProgStatusType::Completed, Prefs::UserLevel() - 1);
  EventsTracker::Instance()->TrackLevelProgressionStatus(LevelProgStatusType::Started, Prefs::UserLevel());
  co_await Seconds(kRowSeconds);
  levelFill->SetFillAmount(0);
  Tween::Scale(levelUpButton, 1.0f, kRowSeconds);
}

// One change of experience may cross several levels; what any of them unlocks is listed, each row once.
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
