// The summary that ends a day and starts the next.
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/money_text.h"
#include "hub/offers_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_caller.h"
#include "monetization/ads_manager.h"
#include "monetization/events_tracker.h"
#include "monetization/g_ads_me.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kStepSeconds = 0.2f;
constexpr float kReadingSeconds = 1;

// The profit once more, and a bonus: a flat one on a small day, a share of the income on a large one.
float DoubleRewardFor(float income, float profit) {
  constexpr float kLargeDayIncome = 500;
  constexpr float kFlatBonus = 50;
  constexpr float kIncomeShare = 0.1f;
  // An income of 400 with a profit of 100 gives 50 + 100 = 150; an income of 600 with a loss gives
  // 60 + 0. At 500 both bonuses are 50, so the reward does not jump there.
  return (income < kLargeDayIncome ? kFlatBonus : income * kIncomeShare) + std::max(profit, 0.0f);
}

void ShowAmount(Text* text, std::string_view amount, bool good) {
  const InteractionSystem& interaction = *InteractionSystem::Instance();
  text->SetText(amount);
  text->SetColor(good ? interaction.RighInteractionColor : interaction.WrongInteractionColor);
}
}  // namespace

void UIManager::EndTheDay() {
  PlayTapSound();
  AlertSystem::Instance()->HideVurirAlert();
  DayCompleted();
}

void UIManager::DayCompleted() {
  // Stays set through the whole summary; FadeToNewDay clears it once the next day is in view.
  hudPanelManager->fullScreenUIVisible = true;
  EventsTracker& tracker = *EventsTracker::Instance();
  // Sent before the summary opens, and so before ResetDay, while the stored values still belong to
  // the day that ended.
  tracker.TrackEvent("dayEnded",
                     {{"level", Prefs::UserLevel()},
                      {"dayCount", Prefs::DayCount()},
                      {"playtime", tracker.totalPlayTime},
                      {"currencyBalanceCash", Prefs::UserCash()},
                      {"currencyBalanceEnergy", Prefs::UserEnergy()}},
                     SDKType::Both);
  SoundManager::Instance()->PlaySound(SoundType::DayEnd, hapticForce::Light);
  StartRoutine(RevealSummary());
}

// Prepares the panel behind the cover and then reveals it piece by piece. Each co_await finishes
// before the next step begins, so the order of the lines is the order on screen.
Routine UIManager::RevealSummary() {
  co_await hudPanelManager->Cover(kStepSeconds);
  GAdsMe::SetPlacementsOn(false);
  // Everything is made invisible before the panel becomes active, or the last summary's groups and
  // buttons would show at full size as the cover lifts.
  for (CanvasGroup* group : summary.dayEndSeq) group->SetAlpha(0);
  for (Object* button : {summary.newDayButton, summary.basicRewardButton, summary.doubleRewardButton}) {
    button->SetLocalScale(0);
  }
  FillSummary();
  summary.panel->SetActive(true);
  co_await hudPanelManager->Uncover(kStepSeconds);

  for (CanvasGroup* group : summary.dayEndSeq) co_await UITween::Alpha(group, 1, kStepSeconds);
  ShopManager::Instance()->CollectGarbage();
  co_await Seconds(kReadingSeconds);
  // Either the two reward buttons or the plain new-day button grow back. The others keep the scale
  // of 0 set above.
  if (ABTestData::DoubleReward()) {
    co_await Tween::Scale(summary.basicRewardButton, 1.0f, kStepSeconds);
    co_await Tween::Scale(summary.doubleRewardButton, 1.0f, kStepSeconds);
  } else {
    co_await Tween::Scale(summary.newDayButton, 1.0f, kStepSeconds);
  }
}

// Works out the day from the stored totals, so it has to run before ResetDay. An income of 400 and
// expenses of 450 show a profit of -50, a basic reward of 0 and a double reward of 50.
void UIManager::FillSummary() {
  const float dayincome = Prefs::InDayCustomerIncome();
  const float dayexpense = Prefs::NonProductPurchased() + Prefs::ProductPurchased();
  const float dayprofit = dayincome - dayexpense;
  // Kept in a member because DoubleIncome pays it later, after the ad; the amount paid is thus the
  // amount shown.
  dayDoubleReward = DoubleRewardFor(dayincome, dayprofit);

  summary.dayText->SetParameter("VALUE", Prefs::DayCount());
  summary.customersText->SetText(std::to_string(Prefs::InDayServedCustomerCount()));
  ShowAmount(summary.incomeText, SignedCash(dayincome), true);
  ShowAmount(summary.expenseText, "-$" + GroupedAmount(dayexpense), false);
  ShowAmount(summary.profitText, SignedCash(dayprofit), dayprofit >= 0);
  summary.basicRewardText->SetText(SignedCash(std::max(dayprofit, 0.0f)));
  summary.doubleRewardText->SetText(SignedCash(dayDoubleReward));
  LogCashSourceEvent(dayincome, CashSourceType::Customers);
}

void UIManager::DoubleIncome() {
  if (!ABTestData::DoubleReward()) return;
  PlayTapSound();
  // Without a reward the summary simply stays open, and the player can try again or go on. With
  // one, the cash is added before the new day starts.
  AdsManager::Instance()->PlayRewardedAd(AdCallLocation::DoubleIncome, [self = Ref(this)](bool rewarded) {
    if (!rewarded || !self) return;
    self->AddCash(self->dayDoubleReward, CashSourceType::DoubleIncome);
    self->StartNewDay();
  });
}

void UIManager::StartNewDay() {
  // A second tap during the fade would count a second new day.
  if (newDay.Running()) return;
  PlayTapSound();
  // The handle is kept so that the check above can tell that a fade is under way.
  newDay = StartRoutine(FadeToNewDay());
}

// Swaps the days while the screen is covered: the summary goes and ResetDay runs unseen. The
// interstitial and the offers wait until the cover has lifted.
Routine UIManager::FadeToNewDay() {
  co_await hudPanelManager->Cover(kStepSeconds);
  // A player who is in the shop keeps the placements off.
  if (!InteractionSystem::Instance()->isPlayerInShop) GAdsMe::SetPlacementsOn(true);
  summary.panel->SetActive(false);
  ResetDay();
  co_await hudPanelManager->Uncover(kStepSeconds);

  AdsCaller::Instance()->PlayAutoInterstitial(false);
  hudPanelManager->fullScreenUIVisible = false;
  OffersManager::Instance()->OnNewDayStarted();
}

}  // namespace Tillory::Quornfield
