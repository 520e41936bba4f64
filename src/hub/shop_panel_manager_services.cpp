// ShopPanelManager: what energy buys on the services page, and what an ad earns on the offers page.
#include <algorithm>

#include "core/item_manager.h"
#include "core/prefs.h"
#include "customers/cashier_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_manager.h"
#include "monetization/events_tracker.h"
#include "player/trolley_battery_tutorial.h"
#include "store/box_manager.h"
#include "store/cart_system.h"
#include "store/order_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

using Category = PurchasableGameItemCategory;
using Goods = PurchasableGameItemType;

// How the ledger and analytics know a service.
struct ServiceNames {
  ServicesType service = ServicesType::None;
  EnergySinkType sink = EnergySinkType::None;
  Goods itemType = Goods::None;
};

// One row for each service that can be sold. A new ServicesType needs a row here as well as a case
// in ApplyService.
constexpr ServiceNames kServiceNames[] = {
    {ServicesType::Cashier, EnergySinkType::CashierLicense, Goods::CashierLicense},
    {ServicesType::Storage, EnergySinkType::StorageLicense, Goods::StorageLicense},
    {ServicesType::CashCounter, EnergySinkType::CashCounterLicense, Goods::CashCounterLicense},
    {ServicesType::Customization, EnergySinkType::CustomizationLicense, Goods::CustomizationLicense},
    {ServicesType::RackVariation, EnergySinkType::RackVariation, Goods::RackVariation},
    {ServicesType::Trolley, EnergySinkType::Trolley, Goods::Trolley},
    {ServicesType::NewCashCounter, EnergySinkType::NewCashCounterLicense, Goods::NewCashCounter},
};

// A service without a row gives the default names, all None, after logging two errors. The caller
// is not told otherwise and goes on with them.
ServiceNames NamesOf(ServicesType service) {
  const auto* found = std::ranges::find(kServiceNames, service, &ServiceNames::service);
  if (found != std::end(kServiceNames)) return *found;
  Log::Error("Energy Sink Type wasn't defined");
  Log::Error("Type Fetching Error: energySinkType None, purchasableItemType None ");
  return {};
}

// False, and nothing is charged, when the player has too little.
bool SpendEnergy(int price, EnergySinkType sink, std::string_view itemName, Goods itemType, Category category) {
  // Comes before the deduction and the tracking, so a refusal leaves no trace in the balance or
  // the analytics.
  if (!ShopManager::Instance()->HasEnoughEnergy(price)) return false;
  UIManager::Instance()->DeductEnergy(price, sink, itemName);
  // The last argument is the place where cash purchases pass their number in the list; energy
  // purchases pass 0.
  EventsTracker::Instance()->TrackGameItemPurchased(itemType, category, GameItemPurchaseSources::Energy,
                                                    static_cast<float>(price), 0);
  return true;
}

// Exactly one of the three parts is active afterwards: the purchased mark if the service is owned,
// the buy button if it is on sale, and the lock panel otherwise.
void UpdateServiceRow(const ServiceData& row) {
  const ItemManager& catalogue = *ItemManager::Instance();
  const ShopService& service = catalogue.FindMeService(row.index);
  const bool levelReached = Prefs::UserLevel() >= service.level;
  // Only the cash counter service has this second condition: at least one expansion must be owned,
  // whatever the player's level.
  const bool lacksRoom = service.service == ServicesType::CashCounter && catalogue.TotalPurchasedExpensions() == 0;
  const bool onSale = levelReached && !lacksRoom;
  row.purchasedButton->SetActive(service.purchased);
  row.buyButton->SetActive(!service.purchased && onSale);
  row.lockPanel->SetActive(!service.purchased && !onSale);
  // The other services have a single reason to be locked, so their lock text is left as it is. The
  // cash counter has two and needs its text chosen.
  if (service.purchased || service.service != ServicesType::CashCounter) return;
  // The level is named first when both reasons hold. With a required level of 10 and no expansion,
  // a player at level 8 reads UnlockLevel with 10, and at level 10 reads UnlockExpFirst.
  if (levelReached && lacksRoom) {
    row.lockTxt->SetTerm("UnlockExpFirst");
  } else if (!levelReached) {
    row.lockTxt->SetTerm("UnlockLevel");
    row.lockTxt->SetParameter("VALUE", service.level);
  }
}

}  // namespace

// The purchase is recorded before ApplyService and the refresh, because UpdateServiceRow reads the
// purchased state from the catalogue. The early return for an owned service keeps a second tap
// from charging again. The index is the one FindMeService looks up, the same that ServiceData rows
// carry.
void ShopPanelManager::PurchaseService(int index) {
  const ShopService& service = ItemManager::Instance()->FindMeService(index);
  if (service.purchased) return;
  PlayTapSound();
  const ServiceNames names = NamesOf(service.service);
  if (!SpendEnergy(service.energy, names.sink, EnumName(names.sink), names.itemType, Category::License)) return;
  ItemManager::Instance()->PurchaseServiceLicense(index);
  ApplyService(service.service);
  UpdateServicePanel();
  CartSystem::Instance()->UpdateShopPanel();
}

// Each case sets its flag in `pending` and then starts what the service brings at once; the rack
// variation has only the flag. There is no default case, so a compiler that warns about unhandled
// enumerators will point here when a service is added.
void ShopPanelManager::ApplyService(ServicesType type) {
  switch (type) {
    case ServicesType::Cashier:
      pending.unlockedCashier = true;
      return CashierManager::Instance()->OnCashierLicensePurchased.Raise();
    case ServicesType::Storage:
      pending.unlockedStorageExp = true;
      return StorageUnlocked();
    case ServicesType::CashCounter:
      pending.unlockedCashCounter = true;
      return CashCounterUnlocked();
    case ServicesType::Customization:
      pending.unlockCustomization = true;
      return CustomizationUnlocked();
    case ServicesType::Trolley:
      pending.unlockTrolley = true;
      return TrolleyUnlocked();
    case ServicesType::NewCashCounter:
      pending.unlockNewCashCounter = true;
      return OrderNewCashCounter();
    case ServicesType::RackVariation:
      pending.unlockNewRack = true;
      return;
    case ServicesType::None:
      return;
  }
}

// Shows the bar that leads to the storage tiers and then fills in their rows. The refresh reaches
// the service panel too, through UpdateStorageExpensionPanel.
void ShopPanelManager::StorageUnlocked() {
  StorageRoomUpgradePanelBar->SetActive(true);
  ShopManager::Instance()->StorageUnlock();
  UpdateStorageExpensionPanel();
}

void ShopPanelManager::CashCounterUnlocked() {
  CashCounterUpgradePanelBar->SetActive(true);
  UpdateCashCounterUpgradePanel();
}

void ShopPanelManager::CustomizationUnlocked() { ShopSubPanelsBars[kCustomizationPage]->SetVisible(true); }

void ShopPanelManager::TrolleyUnlocked() {
  OrderSystem::Instance()->OrderSpecialFurnitureCrate(ElectronicEquipmentType::Trolley);
}

void ShopPanelManager::OrderNewCashCounter() {
  OrderSystem::Instance()->OrderNewCashCounter(CashCounterType::Moveable);
}

// Charges the price worked out by the last UpdateServicePanel, which is the one the player reads
// on the label, rather than counting the boxes again. A price of 0 means there was nothing to
// discard, so the call ends before any energy is spent. The refresh at the end works out the price
// anew after the clearing.
void ShopPanelManager::DeleteEmptyBoxes() {
  if (costDiscardBoxes <= 0 || !SpendEnergy(costDiscardBoxes, EnergySinkType::CleaningSupplies, "Cleaning_Supplies",
                                            Goods::CleaningSupplies, Category::Services)) {
    return;
  }
  BoxManager::Instance()->ClearBoxesEmpty();
  UpdateServicePanel();
}

void ShopPanelManager::OrderBatteryBoxes() {
  const std::string& name = ItemManager::Instance()->GetBatteryData().name;
  if (!SpendEnergy(costPerBattery, EnergySinkType::BatterySupplies, name, Goods::BatterySupplies, Category::Services)) {
    return;
  }
  // The tutorial moves on only after the battery is paid for, so a player with too little energy
  // stays at the same step.
  TrolleyBatteryTutorial& tutorial = *TrolleyBatteryTutorial::Instance();
  if (tutorial.IsAt(TrolleyBatteryTutStep::OrderBattery)) tutorial.BatteryOrderVisualCompleted();
  BoxManager::Instance()->CreateMiscellaneousBoxWithItem(1, -1);
}

void ShopPanelManager::UpdateServicePanel() {
  constexpr int kBoxesPerEnergy = 2;
  const int emptyBoxes = BoxManager::Instance()->EmptyBoxesData();
  // Rounds up, so a single box still costs something: 5 boxes give (5 + 2 - 1) / 2 = 3 energy, 1
  // box gives 1, and none gives 0, which also disables the button below.
  costDiscardBoxes = (emptyBoxes + kBoxesPerEnergy - 1) / kBoxesPerEnergy;
  discardBoxes->SetText(std::to_string(costDiscardBoxes));
  // The player sees the true number of boxes here and the price above, and the two differ from 2
  // boxes on.
  discardBoxesParam->SetParameter("VALUE", emptyBoxes);
  discardBoxesImage->SetInteractable(costDiscardBoxes > 0);
  for (const ServiceData& row : serviceData) UpdateServiceRow(row);
}

void ShopPanelManager::FreeCashFromAd() {
  PlayTapSound();
  // The amount is copied when the ad is asked for, so a later change of `freeCashAmount` does not
  // alter this reward. The callback does not capture the panel and so does not depend on its
  // lifetime. An ad that ends without a reward gives nothing.
  AdsManager::Instance()->PlayRewardedAd(AdCallLocation::FreeCash, [amount = freeCashAmount](bool rewarded) {
    if (rewarded) UIManager::Instance()->AddCash(static_cast<float>(amount), CashSourceType::FreeCash);
  });
}

void ShopPanelManager::FreeEnergyFromAd() {
  PlayTapSound();
  // Works as the cash offer does, with the amount fixed at the tap.
  AdsManager::Instance()->PlayRewardedAd(AdCallLocation::FreeEnergy, [amount = freeEnergyAmount](bool rewarded) {
    if (rewarded) UIManager::Instance()->AddEnergy(amount, EnergySourceType::ExtraEnergy);
  });
}

}  // namespace Tillory::Quornfield
