// ShopPanelManager: pages, tabs, filters, badges and tutorial hands.
#include <algorithm>

#include "core/rack_type.h"
#include "engine/io/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/money_text.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "player/trolley_battery_tutorial.h"
#include "store/cart_system.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kNewLicenseKey[] = "NEW_LICENSE_AVAILABLE";
constexpr char kNewExpansionKey[] = "NEW_EXPANSION_AVAILABLE";
constexpr float kDropDownSeconds = 0.2f;

// The direction comes from the present height, so a tap in mid-movement turns the panel round:
// stopped at 0.7 it closes, at 0.3 it opens. The old tween has to stop first, or two would pull at
// the same scale.
void ToggleDropDown(Object* panel) {
  Tween::StopAll(panel);
  Tween::ScaleY(panel, panel->LocalScale().y > 0.5f ? 0 : 1, kDropDownSeconds);
}

// An index that matches no button paints them all in `others`.
void MarkChosen(const std::vector<Ref<Image>>& buttons, int index, Color chosen, Color others) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetColor(i == index ? chosen : others);
}

// Accepts null, since the furniture step of GuideToPurchase has no row hand to show.
void Show(Object* hand) {
  if (hand) hand->SetActive(true);
}

}  // namespace

// The order matters. The old hands are hidden before GuideToPurchase shows new ones, and the pages
// are switched before it and ClearSeenBadges run, because both decide by which panels are active.
void ShopPanelManager::ShowShopSubPanel(int index) {
  HideTabHands();
  HidePageHands();
  PlayTapSound();
  TrolleyBatteryTutorial& batteryTutorial = *TrolleyBatteryTutorial::Instance();
  if (index == kServicesPage && batteryTutorial.IsAt(TrolleyBatteryTutStep::ServiceTab)) {
    batteryTutorial.CompleteStepVisual();
  }
  // Closes the product filter at once. A tween still running would otherwise go on changing the
  // height after it is set to 0.
  Tween::StopAll(filterPanel);
  filterPanel->SetLocalScale({1, 0, 1});
  for (int page = 0; page < kPageCount; ++page) {
    ShopSubPanels[page]->SetActive(page == index);
    ShopSubPanelsBars[page]->SetColor(page == index ? BarSelectColers[page] : BarUnSelectColer);
  }
  GuideToPurchase(false);
  ClearSeenBadges();
}

// Tabs are matched by the identity of their panel, so `content` must be one of the panels in
// `tabs`; otherwise every one of them is hidden.
void ShopPanelManager::ShowTab(std::span<const ShopCustomizationTab> tabs, const Object* content) const {
  for (const ShopCustomizationTab& tab : tabs) {
    tab.tabPanel->SetActive(tab.tabPanel == content);
    tab.tabBtnImg->SetAlpha(tab.tabPanel == content ? 1 : btnDisableColorAlpha);
  }
}

void ShopPanelManager::ShowGoodsTab(Object* content) {
  PlayTapSound();
  HideTabHands();
  ShowTab({{{ShopProductPurchasePanel, ShopProductBtnImg}, {ShopFurniturePurchasePanel, ShopFurnitureBtnImg}}},
          content);
  ClearSeenBadges();
}

void ShopPanelManager::ShowGrowthTab(Object* content) {
  ShowTab({{{ShopLicensePurchasePanel, ShopLicenseBtnImg},
            {ShopExpensionPurchasePanel, ShopExpensionBtnImg},
            {ShopStorageExpensionPurchasePanel, ShopStorageExpensionBtnImg},
            {ShopCashCounterUpgradesPurchasePanel, ShopCashCounterUpgradeBtnImg}}},
          content);
  // The tab hands point to the licence and expansion tabs on this page. Opening either one answers
  // them, while the storage and cash counter tabs leave a hand in place to go on guiding.
  if (content == ShopLicensePurchasePanel || content == ShopExpensionPurchasePanel) HideTabHands();
  ClearSeenBadges();
}

void ShopPanelManager::ShopProducPurchaseBarClicked() { ShowGoodsTab(ShopProductPurchasePanel); }
void ShopPanelManager::ShopFurniturePurchaseBarClicked() { ShowGoodsTab(ShopFurniturePurchasePanel); }
void ShopPanelManager::ShopLicensePurchaseBarClicked() { ShowGrowthTab(ShopLicensePurchasePanel); }
void ShopPanelManager::ShopExpensionPurchaseBarClicked() { ShowGrowthTab(ShopExpensionPurchasePanel); }
void ShopPanelManager::ShopStorageExpPurBarClicked() { ShowGrowthTab(ShopStorageExpensionPurchasePanel); }
void ShopPanelManager::ShopCashCounterUpgradePurBarClicked() { ShowGrowthTab(ShopCashCounterUpgradesPurchasePanel); }

void ShopPanelManager::ShopCustomizationTabChanged(int index) {
  // Compares with the last tab opened through here, so a tap on the tab already open does nothing
  // and makes no sound. Indexes outside the list are ignored in the same way.
  if (index == currCusSelTabIndex || index < 0 || index >= std::ssize(shopCustomizationUITabs)) return;
  PlayTapSound();
  ShowTab(shopCustomizationUITabs, shopCustomizationUITabs[index].tabPanel);
  currCusSelTabIndex = index;
}

void ShopPanelManager::SetCarTotalPrice(float Amount) { cartTotalPriceText->SetText(PriceText(Amount)); }

void ShopPanelManager::ToggleFilter() { ToggleDropDown(filterPanel); }
void ShopPanelManager::ToggleFilterFurniture() { ToggleDropDown(filterPanelFurniture); }

// The index is kept in `_currFilterIndex` because PurchaseLicense applies the same filter again
// after a tap on a licence.
void ShopPanelManager::ChangeFilter(int index) {
  _currFilterIndex = index;
  MarkChosen(filters, index, selected, nonSelected);
  // The full list is not asked of CartSystem but brought about by raising this event. Its
  // listeners are therefore called without any licence having been bought, and must bear being
  // called repeatedly.
  if (index == kAllProductsFilter) {
    UIManager::Instance()->OnLicensePurchased.Raise();
  } else {
    // Apart from the deli button, the position of a button is itself the RackType value.
    // Reordering the buttons or the enum breaks the filter unless both change together.
    CartSystem::Instance()->Filter(index == kDeliFilter ? RackType::Deli : static_cast<RackType>(index));
  }
}

void ShopPanelManager::ChangeFilterFurniture(int index) {
  MarkChosen(filtersFurniture, index, selected, nonSelected);
  // The cast value goes along even for the button that shows everything; the second argument is
  // what marks that case.
  CartSystem::Instance()->FilterFurniture(static_cast<RackType>(index), index == kAllFurnitureFilter);
}

// What is on screen now has been seen.
void ShopPanelManager::ClearSeenBadges() {
  // Tests the whole hierarchy, because a tab keeps its own active state while its page is hidden.
  // ActiveSelf would clear the badge of a tab that the player cannot see.
  if (ShopProductPurchasePanel->ActiveInHierarchy()) ShopProductTabNotification->SetActive(false);
  if (ShopLicensePurchasePanel->ActiveInHierarchy()) {
    // The stored flag goes with the badge, or CheckForAnyAlert would find it still set and light
    // the badge again.
    Preferences::SetBool(kNewLicenseKey, false);
    ShopGrowthTabNotifications[kLicenseTab]->SetActive(false);
  }
  if (ShopExpensionPurchasePanel->ActiveInHierarchy()) {
    Preferences::SetBool(kNewExpansionKey, false);
    ShopGrowthTabNotifications[kExpansionTab]->SetActive(false);
  }
  if (ShopSubPanels[kServicesPage]->ActiveInHierarchy()) ShopSideBarNotifications[kServicesPage]->SetActive(false);
  // Comes last, since the side bar badges are worked out from the tab badges cleared above.
  NotifyShop();
}

// Carries badges upwards in two steps: tabs to side bar, then side bar to shop button. The button
// has to come last because it reads the side bar. If only the expansion tab is lit, the growth
// entry and the shop button light up too. The badges of the other pages are not worked out here,
// but they do count for the button.
void ShopPanelManager::NotifyShop() {
  // Reads the badge's own state, so a badge inside a closed page or a closed shop still counts.
  const auto lit = [](const Ref<Object>& badge) { return badge->ActiveSelf(); };
  ShopSideBarNotifications[kGoodsPage]->SetActive(lit(ShopProductTabNotification));
  ShopSideBarNotifications[kGrowthPage]->SetActive(std::ranges::any_of(ShopGrowthTabNotifications, lit));
  ShopBtnNotification->SetActive(std::ranges::any_of(ShopSideBarNotifications, lit));
}

// UIManager::Restore calls this once the preferences are loaded, so flags that came with the cloud
// copy are seen. Flags are only read here; ClearSeenBadges resets them when the tab is on screen.
void ShopPanelManager::CheckForAnyAlert() {
  if (Preferences::GetBool(kNewLicenseKey) && !ShopLicensePurchasePanel->ActiveInHierarchy()) {
    ShopGrowthTabNotifications[kLicenseTab]->SetActive(true);
  }
  if (Preferences::GetBool(kNewExpansionKey)) ShopGrowthTabNotifications[kExpansionTab]->SetActive(true);
  AdsCaller::Instance()->PlayAutoInterstitial(false);
}

void ShopPanelManager::HideTabHands() {
  TutorialTab1Hand->SetActive(false);
  TutorialTab2Hand->SetActive(false);
}

void ShopPanelManager::HidePageHands() {
  for (Object* hand : TutorialsShopSubPanelsHands) hand->SetActive(false);
}

// Guides to one purchase at most: the steps are tried in order and the first that applies ends the
// search. Hands are only switched on here, so a caller that moves between pages must hide the old
// ones first, as ShowShopSubPanel does.
bool ShopPanelManager::GuideToPurchase(bool opening) {
  const AlertSystem& tutorial = *AlertSystem::Instance();
  // True when that step is asked for and its tab has not been seen yet.
  // The row's hand comes with the tab's, and with the page's where `rowHandOffPage`.
  const auto guide = [&](AlertName step, const char* seenKey, Page page, Object* tab, Object* tabHand, Object* rowHand,
                         bool rowHandOffPage) {
    if (!tutorial.IsActive(step) || Preferences::GetInt(seenKey) != 0) return false;
    // Follows the player inwards. For the licence step, on another page the hand for the growth
    // page shows; on the growth page with another tab open, the tab hand and the row hand show;
    // with the licence tab open, only the row hand is left.
    if (!ShopSubPanels[page]->ActiveSelf()) {
      Show(TutorialsShopSubPanelsHands[page]);
      if (rowHandOffPage) Show(rowHand);
    } else if (!tab->ActiveSelf()) {
      Show(tabHand);
      Show(rowHand);
    } else {
      // The step counts as seen only once its tab is open. Until then each call guides again, and
      // afterwards the search moves on to the next step.
      Preferences::SetBool(seenKey, true);
      Show(rowHand);
    }
    return true;
  };
  // The furniture step has a further condition: it is tried only when `opening` is true or after
  // the shop was closed following the second licence. ShowShopSubPanel passes false, so a change
  // of page alone does not start it.
  return guide(AlertName::NewLicencePurchase, "NewLicencePurchaseShown", kGrowthPage, ShopLicensePurchasePanel,
               TutorialTab1Hand, SecondLicenseTutorialHand, false) ||
         guide(AlertName::NewShopSectionPurchase, "NewShopSectionPurchaseShown", kGrowthPage,
               ShopExpensionPurchasePanel, TutorialTab2Hand, ExpensionTutorialHand, true) ||
         ((opening || tutorial.isShopClosedAfter2ndLicensePurchase) &&
          guide(AlertName::NewFurniturePurchase, "NewFurniturePurchaseShown", kGoodsPage, ShopFurniturePurchasePanel,
                TutorialTab2Hand, nullptr, false));
}

}  // namespace Tillory::Quornfield
