/*
 * Checks that racks and boxes survive restarts, damaged files, failed writes and the choice
 * between the local file, its backup and the cloud copy. Most tests close the game, change files
 * on the disk between two runs and then let the next run load them. Each candidate source holds a
 * different amount of sugar, so the amount found in the shop tells which one was loaded. What was
 * logged and what lies on the disk afterwards completes the picture.
 */
#include <gmock/gmock.h>

#include "core/addressables_manager.h"
#include "core/catalogue.h"
#include "core/firebase_file_storage_handler.h"
#include "core/prefs.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "engine/io/file_queue.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "monetization/ads_setting.h"
#include "platform/account_settings.h"
#include "playtest/stock.h"
#include "store/price_tag.h"
#include "store/shelf_label.h"
#include "store/store_test.h"

namespace Tillory::Quornfield {
namespace {

namespace fs = std::filesystem;
using Playtest::CountShelfItems;

// A shop of one dry rack and one box, told apart from others by how much sugar each holds.
std::string RackFile(int sugar) {
  // The shelf entry is item 5 and its quantity, the same item and amount that BoxFile puts in its
  // box, so one number stands for both files.
  return EncodeRackData({{{.position = {0, 0, 12}, .rackType = 1, .leftShelves = {{5, sugar}}}}});
}
std::string BoxFile(int sugar) {
  return EncodeBoxData({{.position = {0, 0.2f, 10}, .itemIndex = 5, .quantity = sugar}});
}

class SavesTest : public StoreTest {
 protected:
  // `arrange` runs after the last run has written all it will, and before the next reads anything.
  void RestartWith(const std::function<void()>& arrange) {
    // Close ends the old run first; otherwise its last writes could replace what `arrange` puts
    // there.
    driver.Close();
    driver.Start();
    // An app-open ad over the splash would hold back the uploads at the start that these tests look at.
    AdsSetting::Instance()->showAppOpenOnLoad = false;
    arrange();
    Play("bot start");
  }

  static void WriteBoth(const fs::path& folder, int sugar) {
    Files::Write(folder / kRackFile, RackFile(sugar));
    Files::Write(folder / kBoxFile, BoxFile(sugar));
  }
  // Both the shelves and the loose box must show the same amount, so a rack file from one source
  // and a box file from another do not pass.
  static void ExpectSugar(int sugar) {
    EXPECT_EQ(CountShelfItems(), sugar);
    ASSERT_EQ(Playtest::LooseBoxes().size(), 1);
    EXPECT_EQ(Playtest::LooseBoxes().front().quantity, sugar);
  }
  void RemoveMainFiles() {
    fs::remove(driver.DataPath() / kRackFile);
    fs::remove(driver.DataPath() / kBoxFile);
  }
};

TEST_F(SavesTest, EveryKindOfRackAndBoxComesBackAsItWas) {
  float x = -22;
  for (const Furniture& kind : ShopCatalogue().shop.furnitures) {
    // x grows by 2 before each use, so the racks stand in a row from -20 onwards without
    // overlapping.
    Playtest::StageRack(kind.rackType, kind.variationType, kind.designType, {x += 2, 0, -5}, 90);
  }
  Playtest::StageStock();
  while (Object* sold = DryRack().shelves[1]->GetItem()) sold->Destroy();
  // Together with the shelf just sold out, this leaves one shelf empty and one partly filled.
  DryRack().shelves[2]->GetItem()->Destroy();
  // Three boxes of which the last is not full, to show that the count of each box is kept and not
  // just their number.
  Racks().StartAsync(StorageRack().shelves[0]->SetData(ItemType::Apple, {12, 12, 5}));
  Racks().StartAsync(StorageRack().shelves[1]->SetData({3}));
  Racks().OpenSpecialFurniture(ElectronicEquipmentType::Trolley);
  Racks().AddCashCounterData(Racks().CreateCashCounter(CashCounterType::Moveable), false);

  Playtest::StageBox(ItemType::Milk, kFloor)->SetBox(ItemType::Milk, 4, true);
  Boxes().CreateBoxWithFurniture(5, 1, -1);
  Boxes().CreateBoxWithCashCounter(CashCounterType::Moveable, 1, -1);
  Boxes().CreateBoxWithSpecialFurniture(static_cast<int>(ElectronicEquipmentType::Trolley), 1, -1);
  Boxes().CreateMiscellaneousBoxWithItem(1, -1);
  // Lets the boxes come to rest, since their positions are part of the text compared below.
  driver.Wait(4);
  const std::string racks = Racks().GetDataJsonStringToSave().value();
  const std::string boxes = EncodeBoxData(Boxes().GetBoxDataArrayToSave().value());
  const int items = CountShelfItems(), sides = Racks().RackCount();

  Play("restart");
  // Before physics has had the boxes back.
  driver.WaitUntil("the boxes", 5, [] { return BoxManager::Instance() && !Boxes().boxesWeHave.empty(); });
  EXPECT_EQ(EncodeBoxData(Boxes().GetBoxDataArrayToSave().value()), boxes);
  EXPECT_EQ(Racks().GetDataJsonStringToSave(), racks);
  EXPECT_EQ(CountShelfItems(), items);
  EXPECT_EQ(Racks().RackCount(), sides);
  // The sold-out shelf comes back with its tag, and the tag shows no price.
  EXPECT_EQ(DryRack().shelves[1]->priceTag->label->Text(), "--");
  EXPECT_EQ(StorageRack().shelves[0]->ProdBoxes().at(2)->ItemsCount(), 5);
  driver.Wait(1);
  // The backup is written after a good load and equals the text saved before the restart, byte for
  // byte.
  EXPECT_EQ(Files::Read(SaveFiles::BackUp(kRackFile)), racks);
}

TEST_F(SavesTest, BoxesLoadedWhileTheAppIsAwayComeBackOnItsReturn) {
  driver.Close();
  driver.Start();
  WriteBoth(driver.DataPath(), 2);
  // Leaves before the boxes are loaded. Three seconds later the flag must still be down: loading
  // goes on after the return.
  Play("pause");
  driver.Wait(3);
  EXPECT_FALSE(*StaticDataManager::boxDataLoaded);
  Play("resume 3");
  driver.WaitUntil("the boxes", 5, [] { return *StaticDataManager::boxDataLoaded; });
  ASSERT_EQ(Playtest::LooseBoxes().size(), 1);
  EXPECT_EQ(Playtest::LooseBoxes().front().quantity, 2);
}

TEST_F(SavesTest, AMissingOrDamagedFileGivesWayToItsBackup) {
  // The first case means that the files are missing. The others are written to both files alike,
  // so the rack file also receives a piece of a box file and the other way round.
  const std::optional<std::string> kDamage[] = {std::nullopt, "", "{}", RackFile(1).substr(0, 90),
                                                BoxFile(1).substr(0, 300)};
  for (const auto& bytes : kDamage) {
    RestartWith([&] {
      WriteBoth(driver.DataPath() / "BackUpFiles", 3);
      RemoveMainFiles();
      if (!bytes) return;
      for (const char* file : {kRackFile, kBoxFile}) Files::Write(SaveFiles::Main(file), *bytes);
    });
    ExpectSugar(3);
    // A missing file is no error. Damaged ones report a single error for the pair.
    EXPECT_EQ(log.TakeErrors().size(), bytes ? 1 : 0);
    // The unreadable file is set aside under another name with its bytes intact. For the missing
    // file both sides are nullopt.
    EXPECT_EQ(Files::Read(SaveFiles::Main("box.dat.unreadable")), bytes);
  }
}

TEST_F(SavesTest, WithNoFilesTheShopIsNewButGetsNoSecondStorageRack) {
  RestartWith([&] {
    RemoveMainFiles();
    fs::remove_all(driver.DataPath() / "BackUpFiles");
  });
  // A new shop starts with two racks; a third would be the extra storage rack.
  EXPECT_EQ(Racks().RackCount(), 2);
}

TEST_F(SavesTest, ADefaultRackThatCannotBeLoadedIsLeftOut) {
  RestartWith([&] {
    RemoveMainFiles();
    fs::remove_all(driver.DataPath() / "BackUpFiles");
    driver.Step();
    // Changed after a step, when the manager is there, but before it loads the racks. One of the
    // two default racks then fails and the other must still appear.
    Racks().rackPrefabs[0].reference = "rack/Lost";
  });
  EXPECT_EQ(Racks().RackCount(), 1);
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(SavesTest, TheFirstBackUpWaitsForTheBoxesOfTheStorageShelves) {
  // A storage shelf with two boxes, holding 8 and 3. The boxes appear some frames after the rack,
  // and a backup taken in between would lack them.
  const std::string racks =
      EncodeRackData({{{.position = {9.25f, 0, 16.75f}, .rackType = 4, .leftShelves = {{5, 2, {8, 3}}}}}});
  RestartWith([&] {
    fs::remove_all(driver.DataPath() / "BackUpFiles");
    Files::Write(SaveFiles::Main(kRackFile), racks);
    driver.Step();
    // As on a phone, where the first box of a kind waits for its template.
    AddressablesManager::Instance()->framesPerLoad = 3;
  });
  driver.Wait(1);
  const RackData backUp = DecodeRackData(Files::Read(SaveFiles::BackUp(kRackFile)).value());
  EXPECT_EQ(backUp.objectDatas.at(0).leftShelves.at(0).boxesQuantities, (std::vector{8, 3}));
}

TEST_F(SavesTest, TheLayoutOfANewShopIsAnnouncedOnceAndOnlyWithoutStock) {
  RackData layout = DecodeRackData(Racks().GetDataJsonStringToSave().value());
  ASSERT_EQ(layout.objectDatas.size(), 3);
  for (const bool stocked : {false, true}) {
    SCOPED_TRACE(stocked ? "stocked" : "empty");
    // Two pieces of sugar on one shelf are enough to make the shop count as stocked.
    if (stocked) layout.objectDatas[0].leftShelves.at(0) = {5, 2};
    int announced = 0;
    RestartWith([&] {
      Files::Write(SaveFiles::Main(kRackFile), EncodeRackData(layout));
      driver.Step();
      RackManager& racks = *RackManager::Instance();
      // Subscribed while the load is still under way, because the announcement comes during it and
      // would otherwise be missed.
      racks.OnRackPopulated.Add(&racks, [&announced] { ++announced; });
    });
    EXPECT_EQ(announced, stocked ? 0 : 1);
    EXPECT_EQ(Racks().RackCount(), 3);
  }
  EXPECT_TRUE(log.Logged("Rack Manager :: OnFirebaseConnectionStatusUpdated"));
  EXPECT_TRUE(log.Logged("data=>>>{"));
}

TEST_F(SavesTest, LeavingDuringTheLoadCostsNothing) {
  RestartWith([&] {
    WriteBoth(driver.DataPath(), 2);
    // Pauses 0.8 seconds into the load. Saving a half-loaded shop at that moment would lose
    // whatever had not appeared yet.
    Play("wait 0.8\n pause\n wait 3\n resume");
  });
  ExpectSugar(2);
}

TEST_F(SavesTest, BadRecordsAreSkippedAndARackWithoutATemplateIsKept) {
  // A rack with no template for its variation. It cannot be shown, but must go back into the save
  // unchanged, even with an item number as odd as 71.
  const ObjectData roundDeli{.rackType = 5, .variationType = 3, .leftShelves = {{71, 2}}};
  // The first two racks are dropped for an unknown type and an impossible position. The third
  // stays in spite of its zero rotation, and of its shelves the one with {5, 2} gives the two
  // pieces of sugar expected below. The fourth is a storage rack with faulty box counts.
  RackData racks{
      {{.rackType = 99},
       {.position = {1e30f, 0, 0}},
       {.rotation = Quat(0, 0, 0, 0), .rackType = 1, .leftShelves = {{999, 1}, {15, 1}, {5, -4}, {5, 2}}},
       {.rackType = 4, .leftShelves = {{5, 2, {1}}, {0, 1, {1}}, {5, 1, {1}, 7}, {5, 9, std::vector(9, 99)}}},
       roundDeli},
      {{.itemIndex = 9}},
      {{.cashCounterType = 9}}};
  // Far more shelves than the rack has; the surplus must not be read into shelves that do not
  // exist.
  racks.objectDatas[2].leftShelves.resize(50);
  // The last record alone is usable. The ones before it have a bad item, position, piece of
  // furniture, equipment or kind of order.
  const std::vector<BoxData> boxes = {{.itemIndex = 0},
                                      {.itemIndex = 999},
                                      {.position = {NAN, 0, 0}, .itemIndex = 5},
                                      {.itemIndex = -1, .orderType = OrderType::Furniture},
                                      {.orderType = OrderType::Furniture, .subCategoryIndex = 7},
                                      {.orderType = OrderType::ElectronicEquipments, .subCategoryIndex = 7},
                                      {.orderType = static_cast<OrderType>(9)},
                                      {.position = {0, 1, 10}, .itemIndex = 5, .quantity = 2}};
  RestartWith([&] {
    Files::Write(SaveFiles::Main(kRackFile), EncodeRackData(racks));
    Files::Write(SaveFiles::Main(kBoxFile), EncodeBoxData(boxes));
  });
  ExpectSugar(2);
  EXPECT_TRUE(log.Logged("Skipped a box"));

  const RackData saved = DecodeRackData(Racks().GetDataJsonStringToSave().value());
  // Those left are the rack with the zero rotation, the storage rack and the round one, in the
  // order of the file.
  ASSERT_EQ(saved.objectDatas.size(), 3);
  // The shelf claimed two boxes but gave one count, so one box is made and the other skipped.
  EXPECT_EQ(saved.objectDatas[1].leftShelves[0].boxesQuantities, std::vector{1});
  // The parentheses mean three elements of 8. Nine boxes of 99 were asked for: three find room,
  // and each is cut to the 8 it can hold.
  EXPECT_EQ(saved.objectDatas[1].leftShelves[3].boxesQuantities, std::vector(3, 8));
  EXPECT_TRUE(log.Logged("Skipped 1 of 2 boxes of a storage shelf that have no count"));
  EXPECT_TRUE(log.Logged("6 of 9 saved boxes found no room on a storage shelf."));
  EXPECT_EQ(EncodeRackData({{saved.objectDatas[2]}}), EncodeRackData({{roundDeli}}));
}

TEST_F(SavesTest, ASavedCountBeyondTheBoxIsKeptWithinIt) {
  const struct {
    OrderType kind;
    int quantity;
    bool full;
  } kCases[] = {{OrderType::Battery, 999, true},
                {OrderType::Battery, -4, false},
                {OrderType::Product, 999, true},
                {OrderType::Product, -4, false}};
  std::vector<BoxData> file;
  for (const auto& test : kCases) {
    // The x position carries the index of the case, so each box can be matched to its case after
    // loading, whatever its place in the list.
    const float x = static_cast<float>(file.size());
    file.push_back({.position = {x, 0.2f, 10}, .itemIndex = 5, .orderType = test.kind, .quantity = test.quantity});
    file.back().isOpen = true;
  }
  RestartWith([&] { Files::Write(SaveFiles::Main(kBoxFile), EncodeBoxData(file)); });

  ASSERT_EQ(Boxes().boxesWeHave.size(), std::size(kCases));
  for (const auto& saved : Boxes().boxesWeHave) {
    auto& box = *saved.As<StockBox>();
    // Rounded, because physics may have moved the box slightly.
    const auto& test = kCases[static_cast<int>(std::lround(box.Owner()->Position().x))];
    SCOPED_TRACE(fmt::format("{} {}", EnumName(test.kind), test.quantity));
    EXPECT_EQ(box.ItemsCount(), test.full ? box.Capacity() : 0);
    // Takes out every counted item and then one more: the count must match what is really in the
    // box, and an empty box gives null.
    for (int left = box.ItemsCount(); left > 0; --left) EXPECT_NE(box.GetNextItem().item, nullptr);
    EXPECT_EQ(box.GetNextItem().item, nullptr);
  }
}

TEST_F(SavesTest, ADestroyedEntryOrAFailedWriteLeavesTheOldFiles) {
  OpenBoxOf(ItemType::Milk);
  Racks().SaveRack(false, false);
  const auto files = [] {
    // Saves are written by a queue, so it has to run dry before the files are compared.
    FileQueue::Drain();
    return std::pair{Files::Read(SaveFiles::Main(kRackFile)), Files::Read(SaveFiles::Main(kBoxFile))};
  };
  // Changes the shop after the files were written. A save that did go through would therefore
  // alter them.
  Playtest::StageStock();
  // Nothing else is on its way to the disk to take the failure meant for the racks.
  Preferences::Flush();
  const auto before = files();
  // The second file operation from here on fails, which falls within the save of the racks. The
  // old file has to survive it.
  Files::FailNthOperation(2);
  Racks().SaveData();
  driver.Step();
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::StartsWith("Error saving rack data: ")));

  // Both lists now hold an entry whose object is gone. Saving then would drop it from the file for
  // good, so the files must stay as they are.
  StorageRack().Owner()->Destroy();
  Boxes().boxesWeHave.front()->Owner()->Destroy();
  driver.Step();
  Racks().SaveRack(false, false);
  EXPECT_EQ(files(), before);
}

TEST_F(SavesTest, TheCloudCopyIsTakenReplacedOrLeftAlone) {
  constexpr int kLocal = 1, kCloud = 2, kBackUp = 3;
  // Which copies exist and which is wanted, then the amount the player should see and the amount
  // left in the cloud. A local file wins unless the server is preferred, and the backup serves
  // when there is neither a local file nor a download.
  const struct {
    bool hasLocal, preferServer, downloadFails;
    int played, inCloudAfterwards;
  } kCases[] = {
      {true, false, false, kLocal, kLocal},
      {true, true, false, kCloud, kCloud},
      {false, false, false, kCloud, kCloud},
      {false, false, true, kBackUp, kCloud},
  };
  FirebaseFileStorageHandler::Instance()->InitializeGooglePlayGamesSignInManually();
  driver.Wait(3);
  const AccountSettings account = Settings::Get<AccountSettings>();
  // The cloud is a folder here, so its files can be planted and read back directly.
  const fs::path cloud = driver.DataPath() / account.bucket / "users" / account.id;

  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    RestartWith([&] {
      WriteBoth(driver.DataPath(), kLocal);
      WriteBoth(cloud, kCloud);
      WriteBoth(driver.DataPath() / "BackUpFiles", kBackUp);
      if (!test.hasLocal) RemoveMainFiles();
      if (test.downloadFails) Settings::Get<AccountSettings>().failing = {AccountFault::Download};
      Prefs::SetPreferServerData(test.preferServer);
    });
    ExpectSugar(test.played);
    // After a failed download the shop runs on the backup. Uploading that would replace a cloud
    // copy nobody has seen, so even an explicit request must leave it at 2.
    if (test.downloadFails) {
      FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::RACK);
      FirebaseFileStorageHandler::Instance()->UploadUserFileAsync(FileType::BOX);
    }
    // Uploads take some time; reading the folder sooner could miss a wrong one.
    driver.Wait(3);
    EXPECT_EQ(DecodeRackData(*Files::Read(cloud / kRackFile)).objectDatas[0].leftShelves[0].quantity,
              test.inCloudAfterwards);
    EXPECT_EQ(DecodeBoxData(*Files::Read(cloud / kBoxFile)).at(0).quantity, test.inCloudAfterwards);
    EXPECT_EQ(log.Logged("Failed to download rack data."), test.downloadFails);
  }
  // The other saves have no cloud copy here, and say so.
  log.TakeErrors();
}

TEST_F(SavesTest, ALocalRackFileWithoutRacksLosesToTheCloudCopyAndIsNotUploaded) {
  FirebaseFileStorageHandler::Instance()->InitializeGooglePlayGamesSignInManually();
  driver.Wait(3);
  const AccountSettings account = Settings::Get<AccountSettings>();
  const fs::path cloud = driver.DataPath() / account.bucket / "users" / account.id;
  RestartWith([&] {
    WriteBoth(driver.DataPath(), 1);
    // Valid JSON but without the list of racks. Treating it as a shop with no racks would empty
    // the shop and then the cloud copy too.
    Files::Write(driver.DataPath() / kRackFile, R"({"specialFurnitureDatas": [], "cashCounterObjectDatas": []})");
    WriteBoth(cloud, 2);
  });
  EXPECT_EQ(CountShelfItems(), 2);
  driver.Wait(3);
  // Still 2: the file that could not be loaded was not uploaded over the good copy.
  EXPECT_EQ(DecodeRackData(*Files::Read(cloud / kRackFile)).objectDatas[0].leftShelves[0].quantity, 2);
  EXPECT_TRUE(log.Logged("Error loading rack data: "));
  log.TakeErrors();
}

}  // namespace
}  // namespace Tillory::Quornfield
