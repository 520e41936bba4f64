// The store screen, where the player spends: five pages, their tabs, filters, badges and tutorial hands, and every
// purchase that does not go through the cart. The shop itself changes only when the screen closes.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "hub/shop_rows.h"

namespace Tillory::Quornfield {

struct License;
enum class ServicesType;

class ShopPanelManager : public Component {
 public:
  enum Page { kGoodsPage, kGrowthPage, kServicesPage, kCustomizationPage, kOffersPage, kPageCount };
  enum GrowthTab { kLicenseTab, kExpansionTab };
  // The filters before these two are rack types.
  static constexpr int kDeliFilter = 4;
  static constexpr int kAllProductsFilter = 5;
  static constexpr int kAllFurnitureFilter = 4;
  // By then the walls have sunk.
  static constexpr float kRescanDelay = 4.1f;

  // The hub's. Null before the world has made one.
  static ShopPanelManager* Instance();

  // Opening and closing.
  Ref<Object> StorePanel;
  Event<> OnClosed;
  bool IsOpen() const;
  void OpenShopPanelFromLaptop();
  void OpenShopPanel();
  // Opens the offers page and glides to a place on it: 1 is the top, 0 the bottom.
  void ShowMoreOffer(float targetValue);
  void ShowStorePanel();
  void CloseShopPanel();
  void PlayTapSound();
  void RescanPath();

  // Pages.
  std::array<Ref<Object>, kPageCount> ShopSubPanels;
  std::array<Ref<Image>, kPageCount> ShopSubPanelsBars;
  std::array<Color, kPageCount> BarSelectColers;
  Color BarUnSelectColer;
  float btnDisableColorAlpha = 0.3f;
  void ShowShopSubPanel(int index);

  // The goods page.
  Ref<Object> ShopProductPurchasePanel;
  Ref<Object> ShopFurniturePurchasePanel;
  Ref<Image> ShopProductBtnImg;
  Ref<Image> ShopFurnitureBtnImg;
  Ref<Text> cartTotalPriceText;
  void ShopProducPurchaseBarClicked();
  void ShopFurniturePurchaseBarClicked();
  void SetCarTotalPrice(float Amount);

  // Its filters.
  Ref<Object> filterPanel;
  Ref<Object> filterPanelFurniture;
  std::vector<Ref<Image>> filters;
  std::vector<Ref<Image>> filtersFurniture;
  Color nonSelected;
  Color selected;
  void ToggleFilter();
  void ToggleFilterFurniture();
  void ChangeFilter(int index);
  void ChangeFilterFurniture(int index);

  // The growth page. Row i shows entry i of its catalogue list.
  Ref<Object> ShopLicensePurchasePanel;
  Ref<Object> ShopExpensionPurchasePanel;
  Ref<Object> ShopStorageExpensionPurchasePanel;
  Ref<Object> ShopCashCounterUpgradesPurchasePanel;
  Ref<Image> ShopLicenseBtnImg;
  Ref<Image> ShopExpensionBtnImg;
  Ref<Image> ShopStorageExpensionBtnImg;
  Ref<Image> ShopCashCounterUpgradeBtnImg;
  Ref<Object> StorageRoomUpgradePanelBar;
  Ref<Object> CashCounterUpgradePanelBar;
  std::vector<LicenseData> licenseData;
  std::vector<LicenseData> expansionData;
  std::vector<LicenseData> storageData;
  std::vector<LicenseData> cashCounterData;
  Color OwnedLicenceColor;
  Color UnOwnedLicenceColor;
  void ShopLicensePurchaseBarClicked();
  void ShopExpensionPurchaseBarClicked();
  void ShopStorageExpPurBarClicked();
  void ShopCashCounterUpgradePurBarClicked();
  void PurchaseLicense(int index);
  void PurchaseExpansion(int index);
  void PurchaseStorageExp(int index);
  void PurchaseCashCounterExp(int index);
  void UpdateLicensePanel();
  void UpdateExpensionPanel();
  void UpdateStorageExpensionPanel();
  void UpdateCashCounterUpgradePanel();

  // The services page.
  std::vector<ServiceData> serviceData;
  Ref<Text> discardBoxes;
  Ref<Button> discardBoxesImage;
  Ref<Text> discardBoxesParam;
  int costPerBattery = 50;
  void PurchaseService(int index);
  void DeleteEmptyBoxes();
  void OrderBatteryBoxes();
  void UpdateServicePanel();
  // The first three are also called at load, for the services that are owned.
  void StorageUnlocked();
  void CashCounterUnlocked();
  void CustomizationUnlocked();
  void TrolleyUnlocked();
  void OrderNewCashCounter();

  // The customization page.
  std::vector<ShopCustomizationTab> shopCustomizationUITabs;
  void ShopCustomizationTabChanged(int index);

  // The offers page.
  Ref<ScrollView> shopScroll;
  Ref<Text> freeEnergyText;
  Ref<Text> freeCashText;
  void FreeCashFromAd();
  void FreeEnergyFromAd();

  // Badges.
  Ref<Object> ShopBtnNotification;
  Ref<Object> ShopProductTabNotification;
  std::array<Ref<Object>, kOffersPage> ShopSideBarNotifications;
  std::array<Ref<Object>, 2> ShopGrowthTabNotifications;
  void NotifyShop();
  void CheckForAnyAlert();

  // Tutorial hands.
  std::array<Ref<Object>, 2> TutorialsShopSubPanelsHands;
  Ref<Object> StoreCartItemTutorialHand;
  Ref<Object> StoreCartBuyTutorialHand;
  Ref<Object> TutorialShopBtnHand;
  Ref<Object> TutorialTab1Hand;
  Ref<Object> TutorialTab2Hand;
  Ref<Object> SecondLicenseTutorialHand;
  Ref<Object> ExpensionTutorialHand;
  Ref<Object> ShopCloseTutorialHand;
  Ref<Object> FirstTimeDayEndTutorialHand;

  // What explains a service, once the screen has closed on its purchase.
  Ref<CanvasGroup> cashierTutorialPanel;
  Ref<CanvasGroup> storageTutorialPanel;
  Ref<CanvasGroup> cashCounterTutorialPanel;
  Ref<CanvasGroup> rackTutorialPanel;
  Ref<CanvasGroup> customizationTutorialPanel;
  Ref<CanvasGroup> trolleyTutorialPanel;
  std::deque<Ref<Object>> tutorialPanels;
  void CloseTutorialPanel();

  // On the hub's behalf.
  Ref<Object> arcadeMaskPanel;
  void ShowPausePanel(bool willShow);

 private:
  struct CashPurchase;

  // What was bought since the screen opened.
  struct Pending {
    bool changeInExp = false;
    bool changeInStorageExp = false;
    bool changeInCashCounter = false;
    bool unlockedCashier = false;
    bool unlockedStorageExp = false;
    bool unlockedCashCounter = false;
    bool unlockNewRack = false;
    bool unlockCustomization = false;
    bool unlockTrolley = false;
    bool unlockNewCashCounter = false;
  };

  void Open(Page page);
  void RefreshOffers();
  Routine SmoothScroll(float targetValue);
  void ApplyChangesToShop();
  void ExplainNewServices();

  void ShowGoodsTab(Object* content);
  void ShowGrowthTab(Object* content);
  void ShowTab(std::span<const ShopCustomizationTab> tabs, const Object* content) const;
  void ClearSeenBadges();
  void HideTabHands();
  void HidePageHands();
  // Points the way to what the tutorial asks for. False when it asks for no purchase.
  bool GuideToPurchase(bool opening);

  bool Buy(const CashPurchase& purchase, int index);
  void UpdateRows(const std::vector<LicenseData>& rows, const std::vector<License>& entries, bool inOrder) const;
  void ApplyService(ServicesType type);

  Pending pending;
  RoutineHandle scrolling;
  int freeEnergyAmount = 0;
  int freeCashAmount = 0;
  int costDiscardBoxes = 0;
  int currCusSelTabIndex = 0;
  int _currFilterIndex = kAllProductsFilter;
};

}  // namespace Tillory::Quornfield
