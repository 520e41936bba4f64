// Answers what the game sells and what the player owns, and keeps that progress in shop.dat.
// A lookup outside its list throws std::out_of_range.
#pragma once

#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/catalogue.h"
#include "core/shop_save_data.h"
#include "engine/base/app_static.h"
#include "engine/io/save_set.h"

namespace Tillory::Quornfield {

class Cashier;
struct CustomizationColorData;
struct CustomizationData;
struct CustomizationMaterialData;
struct ShopCustomizationSO;

class ItemManager : public AbstractSingleton<ItemManager> {
 public:
  ItemSO* product = nullptr;
  ShopDataSO* shop = nullptr;
  ShopCustomizationSO* customize = nullptr;
  // The developer preset: a ready-made shop and ample money.
  bool loadData = false;
  static inline AppStatic<bool> loadSpecificData{false};
  static constexpr char loadDataSpecific[] = "LoadDataCheat";

  Event<ItemType, float> OnItemPriceChanged;

  // Products.
  const Item& FindMeItem(ItemType itemType) const;
  const std::string& FindMeItemName(ItemType itemType) const { return FindMeItem(itemType).name; }
  const std::string& FindMeItemSprite(ItemType itemType) const { return FindMeItem(itemType).icon; }
  StorageType FindMeItemStorage(ItemType itemType) const { return FindMeItem(itemType).storageType; }
  // What one box costs.
  float FindMeItemPrice(ItemType itemType) const;
  // What customers pay: the unit price until the player sets one.
  float FindMeItemSalePrice(ItemType itemType) const;
  float FindMeItemActualSalePrice(ItemType itemType) const { return FindMeItem(itemType).salePrice; }
  // The caller raises OnItemPriceChanged and saves.
  void ChangeItemPrice(ItemType itemType, float price);
  // A new object for one unit of the product.
  Object* FindMeProduct(ItemType itemType) const;
  ItemType FindMeRandomItemTypeForRackType(RackType _rackType) const;
  // `index` is a position in the product list.
  bool FindMeUnlockItem(int index) const;
  bool FindMeUnlockItem(int index, RackType rack) const;
  const Battery& GetBatteryData() const { return product->battery; }

  // Furniture, stands and counters. A search that finds nothing answers the empty record.
  const Furniture& FindMeFurniture(int index) const { return shop->shop.furnitures.at(index); }
  float FindMeFurniturePrice(int index) const { return FindMeFurniture(index).unitPrice; }
  const std::string& FindMeFurnitureName(int index) const { return FindMeFurniture(index).name; }
  const Furniture& FindMeFurniture(RackType rackType, VariationType variationType) const;
  // A freezer matches whatever its variation.
  const Furniture& FindMeFurniture(RackType rackType, VariationType variationType, DesignType designType) const;
  // -1 when there is none.
  int FindMeItemIndex(RackType rackType, VariationType variationType, DesignType designType) const;
  const SpecialFurniture& FindeMeSpecialFurniture(ElectronicEquipmentType electronicEquipmentType) const;
  // Null when the entry has no stand.
  const Template* GetSpecialFurnitureTemplate(int specialFurnitureIndex) const;
  const CashCounterData& FindMeCashCounter(CashCounterType cashCounterType) const;

  // Levels, with the XP at which they begin and end. Without a level they are about the player's XP; past the last
  // level both bounds are 0.
  int FindMeLevel(int& min, int& max) const;
  void FindMeLevel(int lvl, int& min, int& max) const;
  int FindMeLevel() const;
  int FindMeMaxLevel() const { return static_cast<int>(shop->shop.levels.size()); }
  // `_level` is counted from 0.
  int FindMeLevelMaxExp(int _level) const { return static_cast<int>(shop->shop.levels.at(_level).xps.y); }

  // Licences, expansions, upgrades and services. Every purchase saves.
  const License& FindMeLicense(int index) const { return shop->shop.licenses.at(index); }
  const License& FindMeExpension(int index) const { return shop->shop.expansions.at(index); }
  const License& FindMeStorageExpension(int index) const { return shop->shop.storage.at(index); }
  const License& FindMeCashCounterUpgrade(int index) const { return shop->shop.cashCounter.at(index); }
  const ShopService& FindMeService(int index) const { return shop->shop.services.at(index); }
  // The first service of all when none has that type.
  const ShopService& GetServiceLicense(ServicesType type) const;
  void PurchaseLicense(int index);
  void PurchaseExpension(int index);
  void PurchaseStorageExpension(int index);
  void PurchaseCashCounterUpgrade(int index);
  void PurchaseServiceLicense(int index);
  void PurchaseServiceLicense(ServicesType type);
  // These three count up to the first entry that is not bought.
  int TotalPurchasedExpensions() const;
  int TotalPurchasedStorageRoomExpensions() const;
  int TotalPurchasedCashCounters() const;
  int PurchasedProductLicenseCount() const;
  int PurchasedExpansionsCount() const;
  // Whether something of the kind becomes available at exactly that level.
  bool FindMeUnlockLicense(int lvl) const;
  bool FindMeUnlockExpansion(int lvl) const;
  bool FindMeUnlockStorageExpansion(int lvl) const;
  bool FindMeUnlockCashCounterExpansion(int lvl) const;
  bool FindMeUnlockService(int lvl) const;
  void UpdateServiceStatus() const;
  // Whether the save loaded at start-up held a licence besides the first.
  bool IsAnyLicensePurchased() const;

  // Customization. Every purchase saves and uploads.
  const CustomizationData& FindMeSCLogo(int index) const;
  const CustomizationColorData& FindMeSCBanner(int index) const;
  const CustomizationMaterialData& FindMeSCExteriorTop(int index) const;
  const CustomizationMaterialData& FindMeSCExteriorWall(int index) const;
  const CustomizationMaterialData& FindMeSCInteriorFloor(int index) const;
  const CustomizationMaterialData& FindMeSCInteriorWall(int index) const;
  void LogoPurchased(int index);
  void BannerPurchased(int index);
  void ExteriorTopPurchased(int index);
  void ExteriorWallPurchased(int index);
  void InteriorFloorPurchased(int index);
  void InteriorWallPurchased(int index);

  // shop.dat.
  ShopSaveData GetShopDataToSave() const;
  // Does nothing until all data is loaded.
  void SaveData() const;
  void SaveCashiers(const std::vector<Ref<Cashier>>& hiredCashiers);
  Routine SaveBackUpDataAsync() const;
  Routine SaveServerDataAsync() const;

 private:
  void OnAwake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override { paused = isPaused; }
  SaveSet::Part TakeForSaveSet() const;
  mutable bool savable = false;

  void Purchase(bool& purchased);
  void PurchaseCustomization(bool& purchased);
  void GrantServices(ServicesType type);

  void OnFirebaseConnectionStatusUpdated();
  Routine LoadAtStartUp();
  // False when the cloud may hold a copy that could not be read.
  Task<bool> DownloadServerData();
  void PopulateData();
  void ApplySavedState();
  Routine AutoSaveBackUpRoutine();

  ShopSaveData data;
  ShopSaveData serverdata;
  bool paused = false;
};

}  // namespace Tillory::Quornfield
