/*
 * Answers whether the player can afford something, opens the bought rooms and fits the cameras to
 * the screen. The expansion methods without an argument fetch the purchased count from ItemManager
 * and hand it to their counterparts, which open that many blocks from the front of the list.
 * Nothing here deducts money or records a purchase. Start needs CashCounterManager to exist
 * already, because the field of view is passed on to it.
 */
#include "store/shop_manager.h"

#include "core/item_manager.h"
#include "core/prefs.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier_hiring_panel.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "hub/out_off_resource_handler.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/splash_screen_manager.h"
#include "platform/device.h"
#include "store/customization_management.h"
#include "store/order_system.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tillory::Quornfield {
namespace {

// The tangent of half the horizontal field of view, which is the same on every screen.
constexpr float kHalfViewWidth = 1.0109266f;
constexpr float kSunkenHeight = -10;
constexpr float kSinkSeconds = 4;
constexpr char kVersionKey[] = "VERSION";

// The toast appears in either case; the offer panel depends on the test group.
void ReportShortage(OutOffResourceHandler* offer, float cost, LocalizationType toast) {
  if (ABTestData::OutOfResourcePanelsValue()) {
    offer->ShowPanel(cost);
    // It would cover the offer.
    const auto& interview = CashierHiringPanel::Instance();
    if (interview && interview->isActive) interview->ClosePanelClicked();
  }
  UIManager::Instance()->ShowToast(toast, false);
}

// While the splash screen is loading, a wall goes at once. Later it sinks for four seconds and is
// hidden when it arrives.
void RemoveWall(Object* wall) {
  if (SplashScreenManager::isLoading) {
    wall->SetActive(false);
  } else {
    // Walls of earlier blocks are already down and hidden; sinking them again changes nothing to be seen.
    Tween::PositionY(wall, kSunkenHeight, kSinkSeconds).OnComplete(wall, [wall] { wall->SetActive(false); });
  }
}

// Opens the first `count` blocks, not just the newest, so the same call serves loading and buying.
// A count of 5 with 3 blocks opens those 3, and 0 opens none.
void OpenBlocks(const std::vector<ExpensionBlock>& blocks, int count) {
  for (int i = 0; i < count && i < std::ssize(blocks); ++i) {
    for (const auto& wall : blocks[i].walls) RemoveWall(wall);
  }
}

}  // namespace

void ShopManager::Start() {
  SetCamFOV();
  CheckVersion();
  EnableLaptop();
}

// A player who has played an older version may still have an order file of that time.
void ShopManager::CheckVersion() {
  const std::string version = Service<Device>().AppVersion();
  // On a first run the default "0" differs from the app's version, so the steps below run then as
  // well.
  if (Preferences::GetString(kVersionKey, "0") == version) return;
  // Stored at once, so the order data is loaded here at most once for each change of version.
  Preferences::SetString(kVersionKey, version);
  if (Preferences::HasKey("Welcome1")) OrderSystem::Instance()->LoadOrderData();
}

bool ShopManager::HasEnoughCash(float cost) {
  // The exact amount is enough: a cost of 50 passes with 50 in hand.
  if (cost <= Prefs::UserCash()) return true;
  ReportShortage(outOfCashPanel, cost, LocalizationType::NotEnoughCash);
  return false;
}

bool ShopManager::HasEnoughEnergy(int cost) {
  if (cost <= Prefs::UserEnergy()) return true;
  ReportShortage(outOfEneryPanel, static_cast<float>(cost), LocalizationType::NotEnoughGems);
  return false;
}

bool ShopManager::HasEnoughDynamicCurrency(float dynamicCost, PurchaseType purchaseSourceType) {
  if (purchaseSourceType == PurchaseType::Cash) return HasEnoughCash(dynamicCost);
  // Energy is counted in whole units, so the fraction is dropped: 3.5 is checked as 3.
  if (purchaseSourceType == PurchaseType::Energy) return HasEnoughEnergy(static_cast<int>(dynamicCost));
  // Any other currency counts as not affordable, without a toast or an offer.
  Log::Error("Dynamic Currency Source was not defined properly");
  return false;
}

void ShopManager::ExpandShop() { ExpandShop(ItemManager::Instance()->TotalPurchasedExpensions()); }

void ShopManager::ExpandShop(int unlockedExpensions) { OpenBlocks(ShopExpensionBlocks, unlockedExpensions); }

void ShopManager::ExpandStorageRoom() {
  ExpandStorageRoom(ItemManager::Instance()->TotalPurchasedStorageRoomExpensions());
}

void ShopManager::ExpandStorageRoom(int unlockedExpensions) {
  // The first expansion also opens the room itself, so its contents are swapped before walls go.
  // With none bought, the locked contents stay.
  if (unlockedExpensions > 0) StorageUnlock();
  OpenBlocks(StorageRoomExpensionBlocks, unlockedExpensions);
}

void ShopManager::StorageUnlock() {
  for (const auto& object : StorageRoomLockedContent) object->SetActive(false);
  for (const auto& object : StorageRoomUnLockedContent) object->SetActive(true);
}

void ShopManager::UpdateCashCounter() {
  // Without a purchase the counter is at level 1, hence the one added.
  CashCounterManager::Instance()->SetLevel(ItemManager::Instance()->TotalPurchasedCashCounters() + 1);
}

void ShopManager::CustomizationDataLoaded() { customizationManagement->OnCustomizationLoaded(); }

void ShopManager::SetCamFOV() {
  const Vec2 screen = Input::ScreenSize();
  // The width of the view is fixed, so the vertical angle has to follow the shape of the screen.
  // At 1920 by 1080 the tangent is 1.0109 * 0.5625, about 0.569, which gives about 59 degrees; a
  // square screen gets about 91.
  const float fieldOfView = Degrees(2 * std::atan(kHalfViewWidth * screen.y / screen.x));
  virtualCam->fieldOfView = fieldOfView;
  HoldingCam->fieldOfView = fieldOfView;
  CashCounterManager::Instance()->SetCashCountersCameFOV(fieldOfView);
}

void ShopManager::EnableLaptop() {
  for (const auto& collider : LaptopInteration) collider->SetEnabled(true);
}

void ShopManager::CollectGarbage() {
#ifdef __GLIBC__
  // A glibc extension, so on other C libraries the method does nothing.
  malloc_trim(0);
#endif
}

}  // namespace Tillory::Quornfield
