// The small panels that the world drives: box contents, building, selling, the checkout's hands and the arcade.
#include "core/catalogue.h"
#include "core/extensions.h"
#include "core/prefs.h"
#include "customers/cash_counter_manager.h"
#include "engine/io/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/action_panel_manager.h"
#include "hub/controls_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {
// Shows and hides panels as the player handles boxes, racks and the checkout. The box texts share
// a pair of tweens, one that grows a panel and one that shrinks it and then clears its text. The
// checkout hands keep their progress in Preferences: ShowCheckOutTutorial raises a hand,
// FollowCheckoutHands keeps it on its target while the shop is open, and CompleteTutorialItem
// records the tap that moves the tutorial on.
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kResaleShare = 0.4f;

constexpr char kSelectItems[] = "SelectItems";
constexpr char kSelectCash[] = "SelectCash";
// Saved as a number under SelectItems and compared by order, so the values must keep their places.
enum ItemHandStage { kNotShownYet, kShowing, kItemTapped };

// One that has only begun to grow goes on from where it is.
void GrowFromNothing(Object* panel) {
  constexpr float kBarelyShown = 0.1f;
  // A shrink still running would pull against the growth and, at its end, clear the text the
  // caller has just set.
  Tween::StopAll(panel);
  // A panel at scale 0.05 grows on from there, while one at 0.6 or fully shown starts again from
  // 0.
  if (panel->LocalScale().z > kBarelyShown) panel->SetLocalScale(0);
  Tween::Scale(panel, 1.0f, kGrowSeconds).WithDelay(kGrowDelay);
}

void ShrinkAndClear(Object* panel, Text* text) {
  Tween::StopAll(panel);
  // The text goes only once the panel has shrunk, so it does not blank while still in view.
  Tween::Scale(panel, 0.0f, kShrinkSeconds).OnComplete(text, [text] { text->SetText({}); });
}
}  // namespace

void UIManager::ShowItemInBoxText(const Item& item, int itemsCount) { ShowBoxInfo(item.name, item.icon, itemsCount); }

void UIManager::ShowMiscellaneousInBoxText(const Battery& battery, int itemsCount) {
  ShowBoxInfo(battery.name, battery.icon, itemsCount);
}

void UIManager::ShowItemInBoxText(std::string_view name, std::string_view icon) { ShowBoxInfo(name, icon, 1); }

void UIManager::ShowItemInBoxText(std::string_view name) {
  // This overload has its own label and sets the name as plain text, not as a term to translate.
  boxInfo.boxItemText->SetText(name);
  GrowFromNothing(boxInfo.boxItemText->Owner());
}

// A catalogue name is its own term.
void UIManager::ShowBoxInfo(std::string_view name, std::string_view icon, int count) {
  boxInfo.infoName->SetTerm(name);
  boxInfo.infoCount->SetParameter("VALUE", count);
  boxInfo.infoImage->SetSprite(icon);
  GrowFromNothing(boxInfo.infoPanel);
}

void UIManager::HideIteminBoxText() {
  // Both are shrunk, so the caller need not know which of the two was showing.
  ShrinkAndClear(boxInfo.infoPanel, boxInfo.infoName);
  ShrinkAndClear(boxInfo.boxItemText->Owner(), boxInfo.boxItemText);
}

void UIManager::ShowStoreBuildPanel(BuildPanelType type) {
  StoreBuildPanel->SetActive(true);
  // Each part is set from the type, so a change of type needs no close in between.
  sBPBox->SetActive(type == BuildPanelType::Box);
  sBPRack->SetActive(type == BuildPanelType::Rack);
  sBPFurniture->SetActive(type == BuildPanelType::SpecialFurniture);
  sBPCashCounter->SetActive(type == BuildPanelType::CashCounter);
  actionPanelManager->SetThrowButton(false);
  // Neither does anything to a box that is being set down: hidden, they cannot be tapped in vain.
  if (type == BuildPanelType::Box) {
    actionPanelManager->PutBackButton->SetActive(false);
    actionPanelManager->BoxPlaceButton->SetActive(false);
  }
}

void UIManager::CloseStoreBuildPanel(bool showThrow) {
  StoreBuildPanel->SetActive(false);
  // Only the throw button is decided here; the two buttons hidden for a box stay as they are.
  actionPanelManager->SetThrowButton(showThrow);
}

void UIManager::ShowSellRackPanel(float unitPrice) {
  // A unit price of 250 is shown as 100. This only displays the amount; no cash moves here.
  selPrice->SetText("$" + Extensions::ToString_F2_InvariantCulture(unitPrice * kResaleShare));
  SellRackPanel->SetActive(true);
}

void UIManager::HideSellPanel() { SellRackPanel->SetActive(false); }

void UIManager::ShowCheckOutTutorial(bool forItems) {
  if (Prefs::UserXp() != 0) return;
  if (forItems) {
    if (!CashCounterManager::Instance()->AnyCounterActivatedByUser()) return;
    // Once an item has been tapped the hand does not come back, even after a restart, as the stage
    // is saved.
    if (Preferences::GetInt(kSelectItems) >= kItemTapped) return;
    _canShowItemHand = true;
    itemPickHand->SetActive(true);
    InteractionSystem::Instance()->ShowHandIconAccordingToItem();
    Preferences::SetInt(kSelectItems, kShowing);
  } else if (!Preferences::GetBool(kSelectCash)) {
    // The item hand gives way here, so that FollowCheckoutHands goes on with the cash hand alone.
    _canShowItemHand = false;
    _canShowCashCardHand = true;
    cashPickHand->SetActive(true);
    InteractionSystem::Instance()->ShowHandIconAccordingToCash();
  }
}

void UIManager::CompleteTutorialItem(std::string_view tag) {
  if (tag == kSelectItems) {
    // This stage is what lets FollowCheckoutHands turn to the cash hand.
    Preferences::SetInt(kSelectItems, kItemTapped);
    itemPickHand->SetActive(false);
  } else if (tag == kSelectCash) {
    Preferences::SetBool(kSelectCash, true);
    cashPickHand->SetActive(false);
  }
}

void UIManager::FollowCheckoutHands() {
  // Runs each frame of an open shop, so the cheap flags are tested before the saved values.
  if (!(_canShowItemHand || _canShowCashCardHand) || Prefs::CustomerProcessed() != 0) return;
  const int stage = Preferences::GetInt(kSelectItems);
  // The stage is read once and the two hands need different values of it, so at most one is moved
  // per frame.
  if (_canShowItemHand && stage == kShowing && !Preferences::GetBool(kSelectCash)) {
    InteractionSystem::Instance()->ShowHandIconAccordingToItem();
  }
  if (_canShowCashCardHand && stage == kItemTapped) InteractionSystem::Instance()->ShowHandIconAccordingToCash();
}

void UIManager::SetArcadePanel(bool value) {
  shopPanelManager->arcadeMaskPanel->SetActive(value);
  controlsPanelManager->ControlsStatusChange(!value);
  // Hidden by alpha because OfferToEndDay switches the button's active state itself and would
  // bring it back over the arcade.
  clock.dayEndBtnCanvasGroup->SetAlpha(value ? 0 : 1);
  _tutorialCanvasGroup->SetAlpha(value ? 0 : 1);
}

}  // namespace Tillory::Quornfield
