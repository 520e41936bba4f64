// ShopPanelManager: what cash buys on the growth page.
#include <fmt/core.h>

#include "core/firebase_file_storage_handler.h"
#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/events_tracker.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {

// What sets one kind of cash purchase apart, so that Buy can serve all four lists. `entries` is a
// reference into the catalogue, so a CashPurchase is built for a single call and must not be kept.
// Storage and cash counter purchases leave `tutorialStep` out, which makes it empty.
struct ShopPanelManager::CashPurchase {
  const std::vector<License>& entries;
  void (ItemManager::*record)(int index);
  CashSinkType sink;
  std::string_view ledgerName;
  PurchasableGameItemType itemType;
  std::optional<AlertName> tutorialStep;
};

namespace {

const ShopData& Catalogue() { return ItemManager::Instance()->shop->shop; }

// Looks only one tier back, which is enough because that tier could not be bought without its own
// predecessor. The first tier waits for nothing.
bool WaitsForPrevious(const std::vector<License>& tiers, int index) {
  return index > 0 && !tiers.at(index - 1).purchased;
}

}  // namespace

// Every test comes before the first change, so a false result means that no cash has gone and
// nothing is recorded. The callers refresh their panels only on true. An index outside the list
// throws from `at`.
bool ShopPanelManager::Buy(const CashPurchase& purchase, int index) {
  PlayTapSound();
  const License& entry = purchase.entries.at(index);
  const bool isLicense = purchase.sink == CashSinkType::License;
  // Licences may be bought in any order, while the other three lists go tier by tier: index 2 is
  // refused until the entry at index 1 is purchased.
  if (!isLicense && WaitsForPrevious(purchase.entries, index)) return false;
  if (entry.purchased || Prefs::UserLevel() < entry.level) return false;
  if (!ShopManager::Instance()->HasEnoughCash(entry.price)) return false;

  // The ledger and the analytics count from 1, so index 0 of the expansions is booked as
  // "Expansion_1".
  const int number = index + 1;
  UIManager::Instance()->DeductCash(entry.price, purchase.sink, fmt::format("{}_{}", purchase.ledgerName, number));
  if (purchase.tutorialStep) AlertSystem::Instance()->CompleteOrMarkDone(*purchase.tutorialStep);
  // A running sum of money spent here, not a count of purchases.
  Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + entry.price);
  (*ItemManager::Instance().*purchase.record)(index);
  EventsTracker::Instance()->TrackGameItemPurchased(
      purchase.itemType, isLicense ? PurchasableGameItemCategory::License : PurchasableGameItemCategory::Expansion,
      GameItemPurchaseSources::Cash, entry.price, number);
  // Both uploads start only after the cash is deducted, the running sum raised and the purchase
  // recorded.
  FirebaseFileStorageHandler::Instance()->UploadUserPrefsJsonStringAsync();
  FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::SHOP);
  return true;
}

// The hand goes on any tap, whether or not the purchase succeeds. After a success the product tab
// gets its badge, and NotifyShop must follow so that the badge is carried up to the side bar and
// the shop button.
void ShopPanelManager::PurchaseLicense(int index) {
  SecondLicenseTutorialHand->SetActive(false);
  if (Buy({Catalogue().licenses, &ItemManager::PurchaseLicense, CashSinkType::License, "License",
           PurchasableGameItemType::License, AlertName::NewLicencePurchase},
          index)) {
    UIManager::Instance()->OnLicensePurchased.Raise();
    UpdateLicensePanel();
    ShopProductTabNotification->SetActive(true);
    NotifyShop();
  }
  // Runs after a refused purchase too, and applies the current filter again.
  ChangeFilter(_currFilterIndex);
}

// The service panel is refreshed as well, because the cash counter service stays locked while no
// expansion is owned, and this purchase may have been the first.
void ShopPanelManager::PurchaseExpansion(int index) {
  ExpensionTutorialHand->SetActive(false);
  if (Buy({Catalogue().expansions, &ItemManager::PurchaseExpension, CashSinkType::Expansion, "Expansion",
           PurchasableGameItemType::Expansion, AlertName::NewShopSectionPurchase},
          index)) {
    pending.changeInExp = true;
    UpdateExpensionPanel();
    UpdateServicePanel();
    Invoke("RescanPath", kRescanDelay, [this] { RescanPath(); });
  }
}

// The service panel needs no call of its own here: UpdateStorageExpensionPanel refreshes it.
void ShopPanelManager::PurchaseStorageExp(int index) {
  if (Buy({Catalogue().storage, &ItemManager::PurchaseStorageExpension, CashSinkType::StorageExpansion,
           "Storage_Expansion", PurchasableGameItemType::StorageExpansion},
          index)) {
    pending.changeInStorageExp = true;
    UpdateStorageExpensionPanel();
  }
}

void ShopPanelManager::PurchaseCashCounterExp(int index) {
  if (Buy({Catalogue().cashCounter, &ItemManager::PurchaseCashCounterUpgrade, CashSinkType::CashCounterUpgrade,
           "CashCounter_Upgrade", PurchasableGameItemType::CashCounterExpansion},
          index)) {
    pending.changeInCashCounter = true;
    UpdateCashCounterUpgradePanel();
    Invoke("RescanPath", kRescanDelay, [this] { RescanPath(); });
  }
}

// Rows and entries are paired by position, so a list needs at least as many entries as the screen
// has rows, or `at` throws. Rows are only changed from their locked look to a later state; nothing
// here locks a row again.
void ShopPanelManager::UpdateRows(const std::vector<LicenseData>& rows, const std::vector<License>& entries,
                                  bool inOrder) const {
  for (int i = 0; i < std::ssize(rows); ++i) {
    const License& entry = entries.at(i);
    const LicenseData& row = rows[i];
    // A row below its level is left as it was built, which is locked.
    if (Prefs::UserLevel() < entry.level) continue;
    // Only the text changes, and the picture stays grey. With the levels reached and just the
    // first tier owned, row 0 reads Owned, row 1 Purchase and row 2 ReqPrevExpansion.
    if (inOrder && WaitsForPrevious(entries, i)) {
      row.buttonType->SetTerm(EnumName(LocalizationType::ReqPrevExpansion));
      continue;
    }
    row.buttonImage->SetColor(entry.purchased ? OwnedLicenceColor : UnOwnedLicenceColor);
    row.buttonType->SetTerm(EnumName(entry.purchased ? LocalizationType::Owned : LocalizationType::Purchase));
    row.itemImage->SetGreyed(false);
  }
}

void ShopPanelManager::UpdateLicensePanel() { UpdateRows(licenseData, Catalogue().licenses, false); }
void ShopPanelManager::UpdateExpensionPanel() { UpdateRows(expansionData, Catalogue().expansions, true); }
void ShopPanelManager::UpdateCashCounterUpgradePanel() { UpdateRows(cashCounterData, Catalogue().cashCounter, true); }

void ShopPanelManager::UpdateStorageExpensionPanel() {
  UpdateRows(storageData, Catalogue().storage, true);
  UpdateServicePanel();
}

}  // namespace Tillory::Quornfield
