/*
 * Answers lookups from the catalogues behind product, shop and customize, and writes the player's
 * prices and purchases straight into them. No separate list of owned things is kept: buying sets
 * the purchased flag on the catalogue entry, and SaveData then requests a save that is built from
 * those entries. Records are returned as references into the lists, so a caller sees later changes
 * through them. The save read at start-up stays apart in data, which only IsAnyLicensePurchased
 * consults here.
 */
#include "core/item_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/extensions.h"
#include "core/firebase_file_storage_handler.h"
#include "core/prefs.h"
#include "customers/cashier_manager.h"
#include "engine/scene/template.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "store/shop_customization_so.h"

namespace Tillory::Quornfield {
namespace {

template <class T, class Test>
const T& FirstOrEmpty(const std::vector<T>& list, Test test) {
  // Static because the result is a reference: a local empty record would be gone by the time the
  // caller read it.
  static const T kEmpty{};
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? kEmpty : *found;
}

// Stops at the first gap: flags true, true, false, true give 2 here but 3 in CountPurchased. With
// no gap, find returns the end and the result is the size of the list.
int CountLeadingPurchased(const std::vector<License>& list) {
  return static_cast<int>(std::ranges::find(list, false, &License::purchased) - list.begin());
}

int CountPurchased(const std::vector<License>& list) {
  return static_cast<int>(std::ranges::count(list, true, &License::purchased));
}

// Compares the level alone, so entries already bought count as well.
template <class T>
bool UnlocksAt(const std::vector<T>& list, int level) {
  return std::ranges::count(list, level, &T::level) > 0;
}

// Relies on the product list following the order of ItemType without None: Apple is 1 and sits at
// position 0. None wraps round to the largest size_t, which makes at() throw in the callers.
size_t PositionOf(ItemType itemType) { return static_cast<size_t>(itemType) - 1; }

}  // namespace

const Item& ItemManager::FindMeItem(ItemType itemType) const { return product->items.at(PositionOf(itemType)); }

float ItemManager::FindMeItemPrice(ItemType itemType) const {
  const Item& item = FindMeItem(itemType);
  return item.unitPrice * static_cast<float>(item.unitCount);
}

float ItemManager::FindMeItemSalePrice(ItemType itemType) const {
  const Item& item = FindMeItem(itemType);
  // Zero stands for no price set, so storing 0 through ChangeItemPrice brings the unit price back.
  return item.salePrice == 0 ? item.unitPrice : item.salePrice;
}

void ItemManager::ChangeItemPrice(ItemType itemType, float price) {
  product->items.at(PositionOf(itemType)).salePrice = price;
}

Object* ItemManager::FindMeProduct(ItemType itemType) const { return Instantiate(FindMeItem(itemType).Recipe()); }

// Draws from the whole product list, whether or not the licence is bought. With no product for the
// rack type, the list handed to GetRandomElement is empty.
ItemType ItemManager::FindMeRandomItemTypeForRackType(RackType _rackType) const {
  std::vector<ItemType> candidates;
  for (const Item& item : product->items) {
    if (item.rackType == _rackType) candidates.push_back(item.itemType);
  }
  return Extensions::GetRandomElement(candidates);
}

bool ItemManager::FindMeUnlockItem(int index) const {
  // An item's license counts from 1 and the licence list from 0: license 3 reads entry 2, and
  // license 0 throws.
  return FindMeLicense(product->items.at(index).license - 1).purchased;
}

bool ItemManager::FindMeUnlockItem(int index, RackType rack) const {
  // The order matters: the first call checks the index with at(), so the unchecked access after it
  // is not reached with a bad one.
  return FindMeUnlockItem(index) && product->items[index].rackType == rack;
}

// Design is ignored here: if several designs share the rack type and variation, the first in the
// list is returned.
const Furniture& ItemManager::FindMeFurniture(RackType rackType, VariationType variationType) const {
  return FirstOrEmpty(shop->shop.furnitures, [=](const Furniture& rack) {
    return rack.rackType == rackType && rack.variationType == variationType;
  });
}

const Furniture& ItemManager::FindMeFurniture(RackType rackType, VariationType variationType,
                                              DesignType designType) const {
  return FirstOrEmpty(shop->shop.furnitures, [=](const Furniture& rack) {
    return rack.rackType == rackType && rack.designType == designType &&
           (rackType == RackType::Freezer || rack.variationType == variationType);
  });
}

int ItemManager::FindMeItemIndex(RackType rackType, VariationType variationType, DesignType designType) const {
  const std::vector<Furniture>& list = shop->shop.furnitures;
  // Searches by equality with the record just found, so of two equal entries the first position is
  // returned. When nothing matched, the record sought is the empty one, which gives -1 as long as
  // the list holds no entry equal to it.
  const auto found = std::ranges::find(list, FindMeFurniture(rackType, variationType, designType));
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

const SpecialFurniture& ItemManager::FindeMeSpecialFurniture(ElectronicEquipmentType electronicEquipmentType) const {
  return FirstOrEmpty(shop->shop.specialFurnitures, [=](const SpecialFurniture& stand) {
    return stand.electronicEquipmentType == electronicEquipmentType;
  });
}

const Template* ItemManager::GetSpecialFurnitureTemplate(int specialFurnitureIndex) const {
  return Templates::Find(shop->shop.specialFurnitures.at(specialFurnitureIndex).specialFurnitureTemplate);
}

const CashCounterData& ItemManager::FindMeCashCounter(CashCounterType cashCounterType) const {
  const auto found = std::ranges::find(shop->shop.cashCounters, cashCounterType, &CashCounterData::cashCounterType);
  // A missing counter type throws, unlike the furniture searches, which fall back to an empty
  // record.
  if (found == shop->shop.cashCounters.end()) throw std::out_of_range("There is no cash counter of that type");
  return *found;
}

// A level ends just before its upper bound. With two levels ending at 100 and 250, 99 XP is level
// 1, 100 XP is level 2, and 250 XP returns 3 with both bounds 0. The loop takes the first level
// whose end exceeds the XP, so the levels must be listed in ascending order.
int ItemManager::FindMeLevel(int& min, int& max) const {
  const auto xp = static_cast<float>(Prefs::UserXp());
  for (int level = 1; level <= FindMeMaxLevel(); ++level) {
    if (shop->shop.levels[level - 1].xps.y > xp) {
      FindMeLevel(level, min, max);
      return level;
    }
  }
  min = 0;
  max = 0;
  return FindMeMaxLevel() + 1;
}

// Here lvl counts from 1, unlike in FindMeLevelMaxExp: level 1 reads entry 0, and 0 throws.
// Fractions of the bounds are cut off.
void ItemManager::FindMeLevel(int lvl, int& min, int& max) const {
  const Vec2 xps = shop->shop.levels.at(lvl - 1).xps;
  min = static_cast<int>(xps.x);
  max = static_cast<int>(xps.y);
}

int ItemManager::FindMeLevel() const {
  int min = 0;
  int max = 0;
  return FindMeLevel(min, max);
}

const ShopService& ItemManager::GetServiceLicense(ServicesType type) const {
  const auto found = std::ranges::find(shop->shop.services, type, &ShopService::service);
  // The fallback itself needs at least one service; with an empty list FindMeService(0) throws.
  return found == shop->shop.services.end() ? FindMeService(0) : *found;
}

// Takes the flag by reference so that one helper serves every catalogue list. The flag is set
// before the save is requested, and it changes even while SaveData still does nothing. No money is
// taken here, and buying twice merely saves again.
void ItemManager::Purchase(bool& purchased) {
  purchased = true;
  SaveData();
}

// In this and the other purchases by index, at() throws before any flag is set or save requested.
void ItemManager::PurchaseLicense(int index) { Purchase(shop->shop.licenses.at(index).purchased); }
void ItemManager::PurchaseExpension(int index) { Purchase(shop->shop.expansions.at(index).purchased); }
void ItemManager::PurchaseStorageExpension(int index) { Purchase(shop->shop.storage.at(index).purchased); }
void ItemManager::PurchaseCashCounterUpgrade(int index) { Purchase(shop->shop.cashCounter.at(index).purchased); }
void ItemManager::PurchaseServiceLicense(int index) { Purchase(shop->shop.services.at(index).purchased); }

void ItemManager::PurchaseServiceLicense(ServicesType type) {
  GrantServices(type);
  SaveData();
}

// Kept apart from saving because ApplySavedState also grants services while it restores a save.
// The |= leaves other services as they are; a plain assignment would take away those of every
// other type. All entries of the type are granted, not just the first.
void ItemManager::GrantServices(ServicesType type) {
  for (ShopService& service : shop->shop.services) service.purchased |= service.service == type;
}

int ItemManager::TotalPurchasedExpensions() const { return CountLeadingPurchased(shop->shop.expansions); }
int ItemManager::TotalPurchasedStorageRoomExpensions() const { return CountLeadingPurchased(shop->shop.storage); }
int ItemManager::TotalPurchasedCashCounters() const { return CountLeadingPurchased(shop->shop.cashCounter); }
int ItemManager::PurchasedProductLicenseCount() const { return CountPurchased(shop->shop.licenses); }
int ItemManager::PurchasedExpansionsCount() const { return CountPurchased(shop->shop.expansions); }

bool ItemManager::FindMeUnlockLicense(int lvl) const { return UnlocksAt(shop->shop.licenses, lvl); }
bool ItemManager::FindMeUnlockExpansion(int lvl) const { return UnlocksAt(shop->shop.expansions, lvl); }
bool ItemManager::FindMeUnlockStorageExpansion(int lvl) const { return UnlocksAt(shop->shop.storage, lvl); }
bool ItemManager::FindMeUnlockCashCounterExpansion(int lvl) const { return UnlocksAt(shop->shop.cashCounter, lvl); }
bool ItemManager::FindMeUnlockService(int lvl) const { return UnlocksAt(shop->shop.services, lvl); }

// Only switches features on; a service that is not bought leaves its screen as it was. The
// purchase methods do not call this, while PopulateData does so after restoring the flags, since
// it reads them from the catalogue.
void ItemManager::UpdateServiceStatus() const {
  const Ref<ShopPanelManager>& storeScreen = UIManager::Instance()->shopPanelManager;
  for (const ShopService& service : shop->shop.services) {
    if (!service.purchased) continue;
    if (service.service == ServicesType::Cashier) CashierManager::Instance()->hasLicense = true;
    if (service.service == ServicesType::Storage) storeScreen->StorageUnlocked();
    if (service.service == ServicesType::CashCounter) storeScreen->CashCounterUnlocked();
    if (service.service == ServicesType::Customization) storeScreen->CustomizationUnlocked();
  }
}

bool ItemManager::IsAnyLicensePurchased() const {
  // Reads the loaded save, not the catalogue, so a licence bought later in the session does not
  // change the answer. One true flag gives false, two give true, and a save without the list gives
  // false.
  return data.licenses && std::ranges::count(*data.licenses, true) > 1;
}

const CustomizationData& ItemManager::FindMeSCLogo(int index) const { return customize->logos.at(index); }
const CustomizationColorData& ItemManager::FindMeSCBanner(int index) const { return customize->banners.at(index); }
const CustomizationMaterialData& ItemManager::FindMeSCExteriorTop(int index) const {
  return customize->exteriorTop.at(index);
}
const CustomizationMaterialData& ItemManager::FindMeSCExteriorWall(int index) const {
  return customize->exteriorWalls.at(index);
}
const CustomizationMaterialData& ItemManager::FindMeSCInteriorFloor(int index) const {
  return customize->interiorFloors.at(index);
}
const CustomizationMaterialData& ItemManager::FindMeSCInteriorWall(int index) const {
  return customize->interiorWalls.at(index);
}

// Purchase runs first so that the flag is already set when the uploads of the preferences and the
// shop file begin.
void ItemManager::PurchaseCustomization(bool& purchased) {
  Purchase(purchased);
  FirebaseFileStorageHandler::Instance()->UploadUserPrefsJsonStringAsync();
  FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::SHOP);
}

void ItemManager::LogoPurchased(int index) { PurchaseCustomization(customize->logos.at(index).purchased); }
void ItemManager::BannerPurchased(int index) { PurchaseCustomization(customize->banners.at(index).purchased); }
void ItemManager::ExteriorTopPurchased(int index) { PurchaseCustomization(customize->exteriorTop.at(index).purchased); }
void ItemManager::ExteriorWallPurchased(int index) {
  PurchaseCustomization(customize->exteriorWalls.at(index).purchased);
}
void ItemManager::InteriorFloorPurchased(int index) {
  PurchaseCustomization(customize->interiorFloors.at(index).purchased);
}
void ItemManager::InteriorWallPurchased(int index) {
  PurchaseCustomization(customize->interiorWalls.at(index).purchased);
}

}  // namespace Tillory::Quornfield
