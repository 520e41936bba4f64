// ShopPanelManager: opening, closing, and what closing does to the shop.
#include "hub/shop_panel_manager.h"

#include <fmt/core.h>

#include "core/prefs.h"
#include "core/services_type.h"
#include "core/sound_manager.h"
#include "customers/ai_manager.h"
#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/events_tracker.h"
#include "monetization/g_ads_me.h"
#include "player/interactable.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"
#include "store/cart_system.h"
#include "store/rack_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kFrameIntervalWhileOpen = 2;
constexpr int kLeastFreeCash = 10;
constexpr float kQuickSeconds = 0.2f;

// Gives up placing a cash counter when the store opens over it. Anything else in hand is left
// there, and an empty hand is fine.
void CancelCounterPlacement() {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  const Interactable* held = interaction.InteractionPicked;
  if (held && held->interactionType == InteractionType::CashCounter) interaction.RackCancelPlaceClicked();
}

}  // namespace

ShopPanelManager* ShopPanelManager::Instance() {
  // Asked for anew at each call, so no pointer to an earlier hub is kept here.
  return UIManager::Instance() ? UIManager::Instance()->shopPanelManager.Get() : nullptr;
}

bool ShopPanelManager::IsOpen() const { return StorePanel->ActiveSelf(); }

void ShopPanelManager::PlayTapSound() { SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light); }

void ShopPanelManager::RescanPath() { AI_Manager::Instance()->ScanPath(); }

void ShopPanelManager::OpenShopPanelFromLaptop() { Open(kGoodsPage); }
void ShopPanelManager::OpenShopPanel() { Open(kOffersPage); }

void ShopPanelManager::Open(Page page) {
  TrolleyBatteryTutorial& batteryTutorial = *TrolleyBatteryTutorial::Instance();
  if (batteryTutorial.IsAt(TrolleyBatteryTutStep::Shop)) batteryTutorial.CompleteStepVisual();
  ShowStorePanel();
  // Comes after ShowStorePanel, which may pick the goods page for the tutorial; the page the
  // caller asked for has the last word.
  ShowShopSubPanel(page);
}

void ShopPanelManager::ShowStorePanel() {
  GAdsMe::SetPlacementsOn(false);
  CancelCounterPlacement();
  StorePanel->SetActive(true);
  // The prompt that led here ("Tap to use the laptop") would otherwise stay over the goods, asking for what is done.
  UIManager::Instance()->PopOutToastMsg();
  // The hands are cleared before the tutorial is asked, because the steps below switch on those
  // that apply to this visit.
  HideTabHands();
  HidePageHands();
  TutorialShopBtnHand->SetActive(false);

  AlertSystem& tutorial = *AlertSystem::Instance();
  // The purchase guide goes first; the laptop step is handled only when the guide asks for no
  // purchase.
  if (!GuideToPurchase(true) && tutorial.IsActive(AlertName::LaptopInteractToOpenShop)) {
    ShowShopSubPanel(kGoodsPage);
    ShopProducPurchaseBarClicked();
    StoreCartItemTutorialHand->SetActive(!tutorial.IsStepCompleted(AlertName::AddProductToCart));
    // With no rack available the laptop step is completed on opening; otherwise it stays active.
    if (RackManager::Instance()->availableRacks.empty()) {
      EventsTracker::Instance()->TrackTutorialStepStatus(TutorialStepType::openShop);
      tutorial.OnAlertStepCompleted();
    }
  }

  // Draws every second frame while the store is up; CloseShopPanel has to set the interval back to
  // 1.
  Application::SetRenderFrameInterval(kFrameIntervalWhileOpen);
  PlayTapSound();
  UpdateLicensePanel();
  UpdateExpensionPanel();
  UpdateStorageExpensionPanel();
  UpdateCashCounterUpgradePanel();
  CartSystem::Instance()->UpdateShopPanel();
  RefreshOffers();
}

void ShopPanelManager::RefreshOffers() {
  // At level 5 with a scale value of 2 this offers 5 * 2 + 10 = 20. The constant is added on top,
  // so level 0 still offers 10.
  freeCashAmount = Prefs::UserLevel() * ABTestData::CashRewardScaleValue() + kLeastFreeCash;
  freeEnergyAmount = ABTestData::EnergyRewardScaledValue();
  freeCashText->SetText(fmt::format("+{}", freeCashAmount));
  freeEnergyText->SetText(fmt::format("+{}", freeEnergyAmount));
}

void ShopPanelManager::ShowMoreOffer(float targetValue) {
  // Closed any other way than its own, a price panel forced open would leave the view's target behind.
  UIManager::Instance()->DismissPricePanel();
  OpenShopPanel();
  // A glide still running from an earlier call would fight the new one over the offset.
  scrolling.Stop();
  scrolling = StartRoutine(SmoothScroll(targetValue));
}

Routine ShopPanelManager::SmoothScroll(float targetValue) {
  // Offsets count from the top while targetValue counts from the bottom, hence 1 - targetValue.
  // With a largest offset of 800, a target of 0.25 glides to 600. The largest offset is read on
  // each frame, so a page whose size changes meanwhile is still followed.
  const float start = shopScroll->Offset();
  for (float elapsed = 0; elapsed < kQuickSeconds;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    shopScroll->SetOffset(Lerp(start, (1 - targetValue) * shopScroll->MaxOffset(), elapsed / kQuickSeconds));
  }
}

// Closes the screen and carries out what was bought. The order matters: both helpers read pending,
// so it is cleared only after them, and OnClosed is raised last, when the listeners find the
// changes requested and the record reset.
void ShopPanelManager::CloseShopPanel() {
  AlertSystem& tutorial = *AlertSystem::Instance();
  tutorial.isShopOpen = false;
  if (tutorial.IsActive(AlertName::NewFurniturePurchase)) tutorial.isShopClosedAfter2ndLicensePurchase = true;
  // Inside the shop the placements stay off, as ShowStorePanel left them.
  if (!InteractionSystem::Instance()->isPlayerInShop) GAdsMe::SetPlacementsOn(true);
  ShopManager::Instance()->CollectGarbage();
  StorePanel->SetActive(false);
  // Nothing else takes the close button's hand away: it would point at it at every visit.
  ShopCloseTutorialHand->SetActive(false);
  Application::SetRenderFrameInterval(1);

  ApplyChangesToShop();
  ExplainNewServices();
  // Forgets this visit's purchases, or the next close would expand and explain again. The order
  // for a new cash counter is carried over, as nothing in this close acts on it.
  pending = {.unlockNewCashCounter = pending.unlockNewCashCounter};
  OnClosed.Raise();
}

void ShopPanelManager::ApplyChangesToShop() {
  ShopManager& shop = *ShopManager::Instance();
  // Each flag leads to one call, however many purchases of its kind set it.
  if (pending.changeInCashCounter) shop.UpdateCashCounter();
  if (pending.changeInExp) shop.ExpandShop();
  if (pending.changeInStorageExp) shop.ExpandStorageRoom();
  // The scan timed from the purchase may come before the screen closes, and so before the new floor is there.
  if (pending.changeInCashCounter || pending.changeInExp) Invoke("RescanPath", kRescanDelay, [this] { RescanPath(); });
}

void ShopPanelManager::ExplainNewServices() {
  // The order here is the order in which the panels are queued, not that of the purchases.
  const std::pair<bool, CanvasGroup*> explanations[] = {
      {pending.unlockCustomization, customizationTutorialPanel}, {pending.unlockNewRack, rackTutorialPanel},
      {pending.unlockedCashCounter, cashCounterTutorialPanel},   {pending.unlockedCashier, cashierTutorialPanel},
      {pending.unlockedStorageExp, storageTutorialPanel},        {pending.unlockTrolley, trolleyTutorialPanel}};
  for (const auto& [unlocked, panel] : explanations) {
    if (!unlocked) continue;
    // All panels that apply are shown together, and the queue decides which is closed first. After
    // buying a rack and a trolley, the first close takes away the rack's panel and the second the
    // trolley's.
    panel->SetVisible(true);
    UITween::Alpha(panel, 1, kQuickSeconds);
    tutorialPanels.emplace_back(panel->Owner());
  }
}

void ShopPanelManager::CloseTutorialPanel() {
  // A close with nothing queued does nothing; front() on an empty deque would be undefined.
  if (tutorialPanels.empty()) return;
  tutorialPanels.front()->SetActive(false);
  tutorialPanels.pop_front();
}

// Shows the panel in two stages, the card growing only once the panel has its full size; hiding
// shrinks the panel with the card on it.
void ShopPanelManager::ShowPausePanel(bool willShow) {
  constexpr float kGrowSeconds = 0.35f;
  constexpr float kCardScale = 0.65f;
  Object* panel = UIManager::Instance()->interRewardedPanel;
  Object* card = panel->Child(0);
  // Both are stopped first, so a card still growing from the last show cannot go on during a hide.
  Tween::StopAll(panel);
  Tween::StopAll(card);
  // Sets the starting size outright: a hide begins at full size even if it interrupts a show.
  panel->SetLocalScale(willShow ? 0.0f : 1.0f);
  if (!willShow) {
    Tween::Scale(panel, 0.0f, kQuickSeconds).OnComplete(card, [panel, card] {
      // Done only after the shrink, since an inactive panel would vanish at once. The card is
      // reset too, ready for its own entrance next time.
      panel->SetActive(false);
      card->SetActive(false);
      card->SetLocalScale(0);
    });
    return;
  }
  panel->SetActive(true);
  card->SetLocalScale(0);
  Tween::Scale(panel, 1.0f, kGrowSeconds).OnComplete(card, [card] {
    card->SetActive(true);
    Tween::Scale(card, kCardScale, kGrowSeconds);
  });
}

}  // namespace Tillory::Quornfield
