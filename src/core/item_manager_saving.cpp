#include "core/item_manager.h"

#include <algorithm>
#include <cmath>

#include "core/firebase_file_storage_handler.h"
#include "core/prefs.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "customers/cashier.h"
#include "customers/cashier_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "store/cart_system.h"
#include "store/shop_customization_so.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kFileName[] = "shop.dat";

// Pairs every list of flags in the save with the catalogue list that it follows.
template <class Save, class Visit>
void ForEachFlagList(Save& save, ShopData& shop, ShopCustomizationSO& looks, Visit visit) {
  visit(save.licenses, shop.licenses);
  visit(save.expends, shop.expansions);
  visit(save.storages, shop.storage);
  visit(save.cashCounters, shop.cashCounter);
  visit(save.services, shop.services);
  visit(save.logoSC, looks.logos);
  visit(save.bannerSC, looks.banners);
  visit(save.extTopSC, looks.exteriorTop);
  visit(save.extWallSC, looks.exteriorWalls);
  visit(save.intFloorSC, looks.interiorFloors);
  visit(save.intWallSC, looks.interiorWalls);
}

void LogSaved() { Log::Info("Data saved successfully."); }

void LogSaveFailure(std::string_view failure) {
  Log::Error("An unexpected error occurred while saving data: {}", failure);
}

void LogOutcome(const std::optional<std::string>& failure) {
  if (failure) {
    LogSaveFailure(*failure);
  } else {
    LogSaved();
  }
}

Routine Report(Routine writing) {
  try {
    co_await writing;
    LogSaved();
  } catch (const FileError& error) {
    LogSaveFailure(error.what());
  }
}

Task<ShopSaveData> Load(std::filesystem::path path) {
  try {
    co_return co_await OnPool([path] {
      const std::optional<std::string> bytes = Files::Read(path);
      return bytes ? ShopSaveData::Decode(*bytes) : ShopSaveData();
    });
  } catch (const std::runtime_error& error) {
    Log::Error("Error loading data: {}", error.what());
    // Kept under another name: the next save would otherwise destroy a shop that may still be recovered.
    Files::SetAside(path);
  }
  co_return {};
}

Task<ShopSaveData> LoadData() { return Load(SaveFiles::Main(kFileName)); }

Task<ShopSaveData> LoadDataFromLocalBackUpAsync() {
  if (!SaveFiles::BackUpFolderExists()) co_return {};
  co_return co_await Load(SaveFiles::BackUp(kFileName));
}

}  // namespace

void ItemManager::OnAwake() {
  SaveSet::Join(this, SaveFiles::Main(kFileName), [this] { return TakeForSaveSet(); }, LogOutcome);
  loadSpecificData = loadData;
  if (loadData && Preferences::GetInt(loadDataSpecific) == 0) SaveFiles::SaveDatFilesToPersistentPath(kFileName);
  FirebaseFileStorageHandler::Instance()->OnFirebaseConnectionStatusUpdated.Add(
      this, &ItemManager::OnFirebaseConnectionStatusUpdated);
}

ShopSaveData ItemManager::GetShopDataToSave() const {
  ShopSaveData save;
  save.salePrices.emplace();
  for (const Item& item : product->items) save.salePrices->push_back(item.salePrice);
  save.hiredCashiers = shop->hiredCashiers;
  ForEachFlagList(save, shop->shop, *customize, [](ShopSaveData::Flags& flags, const auto& entries) {
    flags.emplace();
    for (const auto& entry : entries) flags->push_back(entry.purchased);
  });
  return save;
}

void ItemManager::OnDestroy() { SaveSet::Leave(this); }

SaveSet::Part ItemManager::TakeForSaveSet() const {
  // Once loaded, this world's catalogue is saved until it goes, even in the frame that reloads it.
  savable = savable || StaticDataManager::AllDataLoaded();
  if (!savable) return SaveSet::Part::Keep();
  return SaveSet::Part::Of([save = GetShopDataToSave()] { return save.Encode(); });
}

// shop.dat goes to the disk with the other saves, as of the end of this frame: written alone, a kill between it and
// the preferences gave back a purchase without its price, or a price without its purchase.
void ItemManager::SaveData() const {
  if (savable || StaticDataManager::AllDataLoaded()) SaveSet::Request();
}

void ItemManager::SaveCashiers(const std::vector<Ref<Cashier>>& hiredCashiers) {
  shop->hiredCashiers.clear();
  for (const Ref<Cashier>& cashier : hiredCashiers) {
    shop->hiredCashiers.push_back({.displayName = cashier->displayingName,
                                   .remainingShiftTime = cashier->remainingShiftSeconds,
                                   .gender = static_cast<uint8_t>(cashier->genderType),
                                   .skinIndex = static_cast<uint8_t>(cashier->skinIndex),
                                   .cashCounterAssigned = static_cast<uint8_t>(cashier->cashCounter->cashCounterType)});
  }
  SaveData();
}

// A copy of the last whole set: the shop file's own copy, made apart from the others, mixed two moments.
Routine ItemManager::SaveBackUpDataAsync() const {
  SaveFiles::BackUpTheSet();
  co_return;
}

Routine ItemManager::SaveServerDataAsync() const {
  if (!StaticDataManager::AllDataLoaded()) co_return;
  co_await Report(SaveFiles::WriteServerCopy(kFileName, GetShopDataToSave().Encode()));
}

Routine ItemManager::AutoSaveBackUpRoutine() {
  Log::Info("BackUp::Shop");
  StartAsync(SaveBackUpDataAsync());
  Log::Info("BackUp::Shop1");
  while (true) {
    co_await Seconds(SaveFiles::kBackUpSeconds);
    StartAsync(SaveBackUpDataAsync());
  }
}

void ItemManager::OnFirebaseConnectionStatusUpdated() {
  Log::Info("Item Manager :: OnFirebaseConnectionStatusUpdated");
  FirebaseFileStorageHandler::Instance()->OnFirebaseConnectionStatusUpdated.Remove(this);
  StartAsync(LoadAtStartUp());
}

// The local file, else the cloud copy, else the backup copy.
Routine ItemManager::LoadAtStartUp() {
  const Ref<FirebaseFileStorageHandler>& cloud = FirebaseFileStorageHandler::Instance();
  data = co_await LoadData();
  if (cloud->IsConnected()) {
    const bool cloudIsKnown = co_await DownloadServerData();
    if (!cloudIsKnown && (data.Empty() || Prefs::PreferServerData())) cloud->ProtectCloudCopy(FileType::SHOP);
    Log::Info("Loca Null::0");
    if (data.Empty() && !serverdata.Empty()) {
      Log::Info("Loca Null::1");
      data = serverdata;
    }
  }
  if (data.Empty()) data = co_await LoadDataFromLocalBackUpAsync();
  co_await Until([this] { return !paused && StaticDataManager::rackDataLoaded; });
  PopulateData();
}

Task<bool> ItemManager::DownloadServerData() {
  const CloudDownload download = co_await FirebaseFileStorageHandler::Instance()->DownloadUserFileAsync(FileType::SHOP);
  if (!download.Ok()) {
    // An account that never saved a shop has no copy; only a failed transfer is an error.
    Log::Write(download.Failed() ? Log::Level::Error : Log::Level::Info, "Failed to download the file stream.");
    co_return !download.Failed();
  }
  try {
    serverdata = ShopSaveData::Decode(download.bytes);
    co_return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to convert stream to data class: {}", error.what());
    co_return false;
  }
}

// By position: a save from a version with fewer or more entries sets those that both have.
void ItemManager::ApplySavedState() {
  const size_t priceCount = data.salePrices ? std::min(data.salePrices->size(), product->items.size()) : 0;
  for (size_t i = 0; i < priceCount; ++i) {
    Item& item = product->items[i];
    const float saved = (*data.salePrices)[i];
    // A damaged save's NaN, infinite or negative price would put that price on the shelves; it counts as no price.
    item.salePrice = std::isfinite(saved) && saved > 0 ? saved : 0;
    if (item.salePrice != 0) OnItemPriceChanged.Raise(item.itemType, FindMeItemSalePrice(item.itemType));
  }
  ForEachFlagList(data, shop->shop, *customize, [](const ShopSaveData::Flags& flags, auto& entries) {
    for (size_t i = 0; flags && i < std::min(flags->size(), entries.size()); ++i) entries[i].purchased = (*flags)[i];
  });
  if (data.cashierHire) GrantServices(ServicesType::Cashier);
  if (data.hiredCashiers) shop->hiredCashiers = *data.hiredCashiers;
}

void ItemManager::PopulateData() {
  if (!serverdata.Empty() && Prefs::PreferServerData()) data = serverdata;
  ApplySavedState();

  UpdateServiceStatus();
  CashierManager::Instance()->FetchSavedCashier(shop->hiredCashiers);
  const Ref<ShopManager>& premises = ShopManager::Instance();
  premises->ExpandShop();
  premises->ExpandStorageRoom();
  premises->UpdateCashCounter();
  CartSystem::Instance()->OnLicensePurchased();
  UIManager::Instance()->shopPanelManager->UpdateExpensionPanel();
  premises->CustomizationDataLoaded();

  StaticDataManager::shopDatalLoaded = true;
  StartRoutine(AutoSaveBackUpRoutine());
  if (!data.Empty()) FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::SHOP);
}

}  // namespace Tillory::Quornfield
