/*
 * Follows shop purchases from ItemManager into shop.dat and back after a restart. Purchases are
 * gathered at the end of a frame and written once loading has finished, so most tests call Load
 * before buying. The tests then decode the file, or replace it with odd or damaged contents, and
 * look at the state the next load produces.
 */
#include <gmock/gmock.h>

#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cashier_manager.h"
#include "engine/io/file_queue.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "store/shop_customization_so.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class ShopSave : public GameTest {
 protected:
  void Load() { driver.WaitUntil("the saves to load", 10, StaticDataManager::AllDataLoaded); }

  // Held by reference because tests restart the game and go on using items; a copied Ref would
  // still hold the manager from before.
  const Ref<ItemManager>& items = ItemManager::Instance();
  const std::filesystem::path file = SaveFiles::Main("shop.dat");
};

TEST_F(ShopSave, EveryPurchaseOutlastsACrashInItsOwnList) {
  Load();
  items->ChangeItemPrice(ItemType::Meatloaf, 19.99f);
  items->PurchaseLicense(3);
  items->PurchaseExpension(0);
  items->PurchaseStorageExpension(1);
  items->PurchaseCashCounterUpgrade(0);
  items->PurchaseServiceLicense(ServicesType::Cashier);
  // The six decoration lists get different indexes, 2 to 7, so a purchase that lands in a
  // neighbouring list is noticed below.
  items->LogoPurchased(2);
  items->BannerPurchased(3);
  items->ExteriorTopPurchased(4);
  items->ExteriorWallPurchased(5);
  items->InteriorFloorPurchased(6);
  items->InteriorWallPurchased(7);
  EXPECT_FALSE(items->IsAnyLicensePurchased()) << "it goes by the state at start-up";
  // The saves are taken at the end of the frame.
  driver.Step();
  const ShopSaveData saved = ShopSaveData::Decode(*Files::Read(file));
  EXPECT_TRUE(saved.licenses->at(3) && saved.expends->at(0) && saved.storages->at(1) && saved.cashCounters->at(0));
  EXPECT_TRUE(saved.logoSC->at(2) && saved.bannerSC->at(3) && saved.extTopSC->at(4) && saved.extWallSC->at(5) &&
              saved.intFloorSC->at(6) && saved.intWallSC->at(7));

  Play("crash");
  Load();
  EXPECT_EQ(items->GetShopDataToSave(), saved);
  EXPECT_EQ(items->FindMeItemSalePrice(ItemType::Meatloaf), 19.99f);
  EXPECT_TRUE(items->IsAnyLicensePurchased());
  EXPECT_TRUE(CashierManager::Instance()->hasLicense);
}

TEST_F(ShopSave, ListsOfOtherLengthsAndOddValuesApplyAsFarAsTheyMakeSense) {
  // Of the four prices just 2.0 is usable; zero, NaN and negative ones are passed over without an
  // announcement. The hundred storages are cut to what the shop has, and cashierHire alone grants
  // the cashier service.
  Files::Write(file, ShopSaveData{.salePrices = std::vector{2.0f, 0.0f, NAN, -1.0f},
                                  .licenses = std::vector<bool>(),
                                  .storages = std::vector<bool>(100, true),
                                  .cashierHire = true}
                         .Encode());
  driver.Step();
  std::vector<ItemType> announced;
  // Added after the first step and before loading ends, so that the prices applied by the load are
  // heard.
  items->OnItemPriceChanged.Add(items, [&](ItemType type, float) { announced.push_back(type); });
  Load();
  EXPECT_THAT(announced, ElementsAre(ItemType::Apple));
  EXPECT_EQ(items->FindMeItemActualSalePrice(ItemType::Cereal_Fruit_Loops), 0);
  EXPECT_TRUE(items->FindMeLicense(0).purchased);
  EXPECT_EQ(items->TotalPurchasedStorageRoomExpensions(), std::ssize(items->shop->shop.storage));
  EXPECT_TRUE(items->GetServiceLicense(ServicesType::Cashier).purchased);
}

TEST_F(ShopSave, ADamagedFileIsSetAsideForTheBackup) {
  Load();
  items->PurchaseLicense(4);
  // Waits past the backup interval so that the backup already contains licence 4, which the loop
  // expects back.
  driver.Wait(SaveFiles::kBackUpSeconds + 1);
  const std::string good = *Files::Read(file);
  // Three kinds of damage: a stream cut in half, bytes that are no stream, and a well-formed
  // stream of another type.
  for (const std::string& damaged :
       {good.substr(0, good.size() / 2), std::string(500, '\xff'), *Files::Read("fixtures/box.dat")}) {
    driver.Close();
    Files::Write(file, damaged);
    driver.Start();
    Load();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Error loading data: ")));
    EXPECT_TRUE(items->FindMeLicense(4).purchased);
    // The same name serves all three turns, so the latest damaged file replaces the one set aside
    // before.
    EXPECT_EQ(Files::Read(file.string() + ".unreadable"), damaged);
  }
}

TEST_F(ShopSave, NothingIsWrittenBeforeAllIsLoadedNorAppliedWhilePaused) {
  driver.Step();
  items->PurchaseLicense(1);
  EXPECT_FALSE(Files::Exists(file));
  driver.Pause();
  driver.Wait(3);
  // Three seconds pass without the shop being applied, so loading waits for the resume and doesn't
  // run on in the background.
  EXPECT_FALSE(StaticDataManager::shopDatalLoaded);
  driver.Resume();
  Load();
}

TEST_F(ShopSave, AFailedWriteIsReportedAndKeepsTheLastSave) {
  Load();
  items->PurchaseLicense(1);
  driver.Wait(1);
  driver.Pause();  // No other file is on its way to the disk.
  const std::string before = *Files::Read(file);
  // The count starts here, so another write still under way could take the failure meant for this
  // save. The wait and the pause above prevent that.
  Files::FailNthOperation(2);
  items->PurchaseLicense(2);
  Preferences::Flush();
  // The cash paid and the licence are one set, and neither reached the disk.
  EXPECT_THAT(log.TakeErrors(), Contains(StartsWith("An unexpected error occurred while saving data: ")));
  EXPECT_EQ(Files::Read(file), before);
}

}  // namespace
}  // namespace Tillory::Quornfield
