// Using the things that stay where they are: door, laptop, counters, price tags, candidates and cabinets.
#include "arcade/arcade_machine.h"
#include "core/prefs.h"
#include "customers/cash_counter.h"
#include "customers/cashier_outline.h"
#include "customers/customer_manager.h"
#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/events_tracker.h"
#include "player/interaction_system.h"
#include "store/gate.h"
#include "store/price_tag.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

// How far the checkout tutorial's first hand has come.
constexpr char kSelectItemsKey[] = "SelectItems";
constexpr int kItemTapped = 2;

// OnAlertStepCompleted is not told which step it completes, so the check must come first or
// another step would be completed instead. The result tells the caller whether the step was
// active.
bool ReportAndComplete(AlertName step, TutorialStepType reportedAs) {
  if (!AlertSystem::Instance()->IsActive(step)) return false;
  EventsTracker::Instance()->TrackTutorialStepStatus(reportedAs);
  AlertSystem::Instance()->OnAlertStepCompleted();
  return true;
}

void ResumeCheckoutHint(const CashCounter& counter) {
  // Once the stored value is 2 the hint is over for good. Other values are set back to 0, so a
  // hint that was left halfway starts again from the beginning.
  if (Preferences::GetInt(kSelectItemsKey) == kItemTapped) return;
  Preferences::SetInt(kSelectItemsKey, 0);
  if (Preferences::GetInt("SelectItemsMoved") == 1 && counter.hasItems() && Prefs::CustomerProcessed() == 0) {
    UIManager::Instance()->ShowCheckOutTutorial(true);
  }
}

}  // namespace

// The click handlers dereference their target right after this check and rely on it to turn away
// null. A click also counts only for the very thing in view, and not while an extra panel is open;
// checkUI further refuses clicks made over a button.
bool InteractionSystem::CanUse(const Interactable* target, bool checkUI) const {
  return target && target == InteractionInView && !IsAnyExtraGUIPanelOn() && !(checkUI && isMouseOverButton);
}

void InteractionSystem::ShopOpenCloseClicked(Interactable* door, bool checkUI) {
  if (!CanUse(door, checkUI)) return;
  door->BaseInteract(true);
  AlertSyetemInstance->CompleteIfActive(AlertName::StoreOpen);
  // A cast to a reference throws std::bad_cast on a mismatch, so the caller must pass an object
  // that really is a Gate.
  dynamic_cast<Gate&>(*door).ShopOpenCloseClicked();
  HideActionTutorialHand();
}

void InteractionSystem::CashCounterClicked(Interactable* counter, bool checkUI) {
  if (!CanUse(counter, checkUI)) return;
  HideActionTutorialHand();
  auto& till = dynamic_cast<CashCounter&>(*counter);
  till.Activate();
  ResumeCheckoutHint(till);
  const auto& customers = CustomerManager::Instance();
  // The order of the operands matters: the step is reported and completed whether or not the shop
  // has customers, and a customer is sent only if the step was active and the shop is empty.
  if (ReportAndComplete(AlertName::StartCheckOut, TutorialStepType::enterCheckout) &&
      !customers->HasCustomersInShop()) {
    customers->SendCustomerImmediately();
  }
}

void InteractionSystem::StoreLaptopClicked(Interactable* laptop, bool checkUI) {
  if (!CanUse(laptop, checkUI)) return;
  UIManager::Instance()->shopPanelManager->OpenShopPanelFromLaptop();
  HideActionTutorialHand();
  // The step counts only while there are no available racks; later visits to the laptop just open
  // the panel.
  if (RackManager::Instance()->availableRacks.empty()) {
    ReportAndComplete(AlertName::LaptopInteractToOpenShop, TutorialStepType::openShop);
  }
}

void InteractionSystem::CashierClicked(Interactable* candidate, bool checkUI) {
  if (!CanUse(candidate, checkUI)) return;
  dynamic_cast<CashierOutline&>(*candidate).CashierClicked();
  HideActionTutorialHand();
}

void InteractionSystem::ArcadeMachineClicked(Interactable* cabinet, bool checkUI) {
  if (!canInteract || !CanUse(cabinet, checkUI)) return;
  dynamic_cast<ArcadeMachine&>(*cabinet).Activate();
  HideActionTutorialHand();
}

// StockShelf forces the panel open while the player looks at the shelf, not at the tag. That path
// skips CanUse, puts the tag in view and keeps the former view in tempInView.
void InteractionSystem::PriceTagClicked(Interactable* tag, bool forceOpen) {
  if (forceOpen) {
    isForceOpen = true;
    tempInView = InteractionInView;
    InteractionInView = tag;
  } else if (!CanUse(tag, false)) {
    return;
  }
  auto& priceTag = dynamic_cast<PriceTag&>(*tag);
  // A tag whose shelf has run out of items frees the shelf instead of asking for a price.
  if (priceTag.shelfProduct && !priceTag.shelfProduct->HaveItems()) return priceTag.shelfProduct->Free();
  if (priceTag.itemType == ItemType::None) return;

  const auto& ui = UIManager::Instance();
  ui->ShowPriceChangePanel(priceTag.itemType);
  ReportAndComplete(AlertName::PriceAdjust, TutorialStepType::clickPriceTag);
  ui->controlsPanelManager->ControlsStatusChange(false);
  ui->ShowToast(LocalizationType::SetPriceSlider, true);
  HideActionTutorialHand();
  // This comes after PriceAdjust is completed and the action hand is hidden, so a step that
  // becomes active through that completion is seen here.
  if (AlertSyetemInstance->IsActive(AlertName::SliderPriceChange)) PriceSliderTutorialHand->SetActive(true);
}

}  // namespace Tillory::Quornfield
