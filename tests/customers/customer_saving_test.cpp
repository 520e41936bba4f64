/*
 * Checks what becomes of shoppers when the game pauses, crashes, restarts or starts from a given
 * customer.json. Some tests bring live customers to a chosen moment, interrupt the game and start
 * it again; others plant a file and watch who comes back. Money, units and queue counts are then
 * compared with what they should be, so that a sale neither vanishes nor counts twice. Saves go
 * through FileQueue, which has to be drained before the file is read.
 */
#include "customers/shop_test.h"
#include "engine/io/file_queue.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"

namespace Tillory::Quornfield {
namespace {

using namespace Playtest;

class CustomerSaving : public ShopTest {
 protected:
  std::filesystem::path File() const { return driver.DataPath() / "customer.json"; }
  // A save may still be queued, so the queue is drained first. If the file is missing, value()
  // throws and the test fails instead of counting it as no records.
  size_t RecordsOnDisk() const {
    FileQueue::Drain();
    return CustomerData::Parse(Files::Read(File()).value())->customerStateDatas.size();
  }

  // After driver.Restart the game is still loading, as the test of a pause while loading relies
  // on; StartGame takes it on into play.
  void Restart() {
    driver.Restart();
    StartGame(driver);
  }

  static float ValueOfBaskets() {
    float value = 0;
    for (const Customer* customer : Customers().CustomersInShop()) {
      for (const PurchasedItem& unit : customer->UnitsTaken()) value += unit.price;
    }
    return value;
  }

  // Closes the door, so that nobody takes more while the game starts again.
  static void StopArrivals() { ShopManager::Instance()->shopGate->ShopOpenClose(false, true); }
};

class PauseInCheckout : public CustomerSaving, public testing::WithParamInterface<const char*> {};

// The parameter decides how far the checkout gets before the restart. Whether the sale was booked
// by then or the customer comes back to be served again, the same totals must come out.
TEST_P(PauseInCheckout, LosesNoGoodsAndBooksTheSaleOnce) {
  OpenShop();
  AwaitCustomer(CustomerState::GoingInShop);
  StopArrivals();
  AwaitCustomer(CustomerState::BeingProcessed);
  // The basket value sums over everyone in the shop, so a second customer would spoil the expected
  // cash.
  ASSERT_EQ(Customers().CustomersInShop().size(), 1u);
  const float cashWhenPaid = Prefs::UserCash() + ValueOfBaskets();
  // Units lying on the counter still count as being in the shop. With 100 units, 3 of them on the
  // counter, 97 must remain after the sale.
  const int unitsLeft = UnitsInShop() - static_cast<int>(Counter().Items().size());

  TakeCounter(driver, Counter().Owner());
  Play(std::string("stage payment cash\n") + GetParam());
  Restart();
  // Nobody comes back if the sale was booked before the restart, and then there is nothing to
  // serve.
  if (Customers().HasCustomersInShop()) {
    TakeCounter(driver, Counter().Owner());
    ServeCustomer(driver);
  }
  EXPECT_EQ(Prefs::CustomerProcessed(), 1);
  EXPECT_FLOAT_EQ(Prefs::UserCash(), cashWhenPaid);
  EXPECT_EQ(UnitsInShop(), unitsLeft);
}
INSTANTIATE_TEST_SUITE_P(
    Moments, PauseInCheckout,
    testing::Values("", "bot scan", "bot scan\nbot take-payment\nbot count-change",
                    "bot scan\nbot take-payment\nbot count-change\ntap TrayEnter",
                    "bot scan\nbot take-payment\nbot count-change\ntap TrayEnter\npause\nresume\nwait 3"));

TEST_F(CustomerSaving, AShopperWhoFindsNoCounterIsNotWritten) {
  OpenShop();
  Customer* shopper = nullptr;
  // Each poll waits for a customer at a rack. If that one holds nothing yet, everybody is sent out
  // and the next poll tries again.
  Await("units taken at a rack", [&] {
    shopper = AwaitCustomer(CustomerState::VisitingRack);
    if (!shopper->UnitsTaken().empty()) return true;
    Customers().AllExitTheShop();
    return false;
  });
  StopArrivals();
  Counter().MaxCustomerCapacity = 0;
  ASSERT_FALSE(shopper->cashCounter);
  // The expected count is worked out from the live customers before the pause writes them: a
  // record needs a counter, goods in hand and a sale not yet processed.
  size_t withCounter = 0;
  for (const Customer* customer : Customers().CustomersInShop()) {
    withCounter += customer->cashCounter && !customer->UnitsTaken().empty() && !customer->isProcessed;
  }
  driver.Pause();
  EXPECT_EQ(RecordsOnDisk(), withCounter);
  // Saving must not give the shopper a counter as a side effect.
  EXPECT_FALSE(shopper->cashCounter);
}

TEST_F(CustomerSaving, TheFileKeepsItsFormat) {
  OpenShop();
  AwaitCustomer(CustomerState::BeingProcessed);
  driver.Pause();
  const Json file = Json::Parse(Files::Read(File()).value());
  const Json& record = file.Find("customerStateDatas")->If<Json::Array>()->front();
  std::string keys;
  // Names and order of the keys both matter here; each key is followed by a space, hence the one
  // at the end of the expected text.
  for (const Json::Member& member : *record.If<Json::Members>()) keys += member.key + " ";
  EXPECT_EQ(keys,
            "position rotation genderType customerState aiPathState purchasedItems paymentMethod customerAnimationType "
            "skinIndex roadPointDataSetIndex queuePointIndex itemTypesPurchased pickingAnItem addedToWaitingCustomers "
            "cashCounterEnqueuedCustomersCount cashCounterGeneratedIntractableItems cashCounter ");
  EXPECT_THAT(record.Find("purchasedItems")->Dump(),
              testing::ContainsRegex(R"("itemType":[0-9]+,"price":[0-9.]+,"tempTransform":\{"instanceID":)"));
}

TEST_F(CustomerSaving, APauseWhileLoadingKeepsTheFileAndNobodyReturnsTwice) {
  OpenShop();
  Await("a full queue", [] { return Counter().waitingCustomers == 3; });
  StopArrivals();
  driver.Restart();
  // Two frames in, the customers are not back yet. A pause that saved the shop as it stands would
  // replace the three records with none.
  driver.Step(2);
  driver.Pause();
  driver.Resume();
  EXPECT_EQ(RecordsOnDisk(), 3u);

  StartGame(driver);
  driver.Wait(15);
  EXPECT_EQ(Counter().waitingCustomers, 3);
  // Once the three are back, their records must be gone from the file, or a crash would bring them
  // back a second time.
  EXPECT_EQ(RecordsOnDisk(), 0u);
  Play("pause\nresume\ncrash\nbot start\nexpect customers == 0");
}

TEST_F(CustomerSaving, AFailedWriteIsSilentAndLeavesTheOldFile) {
  OpenShop();
  AwaitCustomer(CustomerState::BeingProcessed);
  Customers().SaveCustomerStateData();
  const size_t records = RecordsOnDisk();
  // Flushing first keeps a pending write of the preferences from using up the operation that is
  // meant to fail.
  Preferences::Flush();
  Files::FailNthOperation(2);
  Customers().SaveCustomerStateData();
  FileQueue::Drain();
  EXPECT_TRUE(log.TakeErrors().empty());
  EXPECT_EQ(RecordsOnDisk(), records);
}

TEST_F(CustomerSaving, ADamagedFileRestoresNobodyAndStopsNothing) {
  for (const char* text : {"", "{\"customerStateDatas\":[{\"genderType\":", "[1]", "{\"customerStateDatas\":7}"}) {
    Files::Write(File(), text);
    Play("bot start\nexpect customers == 0\ncrash");
  }
}

// The first record has a bad gender, and the second loses all its units to a bad type or price, so
// neither returns. The third keeps its goods despite its bad indices, but its 31 units are cut to
// the purchase limit. At a price of 1 each, the income equals the number of units kept.
TEST_F(CustomerSaving, RecordsAndUnitsThatMakeNoSenseAreLeftOut) {
  std::string tooMany;
  for (int i = 0; i < 30; ++i) tooMany += R"({"itemType":2,"price":1},)";
  Files::Write(File(), R"({"customerStateDatas":[
    {"genderType":5,"purchasedItems":[{"itemType":1,"price":1}]},
    {"genderType":0,"purchasedItems":[{"itemType":0,"price":1},{"itemType":999,"price":1},{"itemType":1,"price":-4}]},
    {"genderType":1,"roadPointDataSetIndex":99,"queuePointIndex":-1,"cashCounter":7,"customerAnimationType":2,
     "addedToWaitingCustomers":true,"purchasedItems":[)" +
                           tooMany + R"({"itemType":1,"price":1}]}]})");
  StageLevel(driver, 1);
  ASSERT_EQ(Customers().CustomersInShop().size(), 1u);
  const Customer* customer = Customers().CustomersInShop().front();
  TakeCounter(driver, Counter().Owner());
  ServeCustomer(driver);
  EXPECT_EQ(Prefs::InDayCustomerIncome(), Counter().MaxItemsPurchasingLimit());
  EXPECT_EQ(Counter().waitingCustomers, 0);
  Await("the customer to be parked", [&] { return customer->Parked(); });
}

// All four come back to the first counter of their kind, which has room for three; the last one queues elsewhere and
// takes its count along.
TEST_F(CustomerSaving, OneWhoWasWaitingIsCountedAgainOnlyWhereItQueues) {
  StageLevel(driver, 1);
  AddCounter();
  driver.Close();
  std::string records;
  for (int i = 0; i < 4; ++i) {
    records += std::string(i > 0 ? "," : "") + R"({"genderType":0,"cashCounter":0,"addedToWaitingCustomers":true,)" +
               R"("queuePointIndex":)" + std::to_string(i) + R"(,"purchasedItems":[{"itemType":1,"price":1}]})";
  }
  Files::Write(File(), R"({"customerStateDatas":[)" + records + "]}");
  // Each counts at once where it was counted before.
  int countedOnReturn = -1;
  driver.afterFrame = [&] {
    const CustomerManager* customers = CustomerManager::Instance();
    // The first frame with all four present fixes the count; -1 means it has not come yet. The
    // manager may not exist in the earliest frames.
    if (countedOnReturn < 0 && customers && customers->CustomersInShop().size() == 4) {
      countedOnReturn = Counter(0).waitingCustomers;
    }
  };
  driver.Start();
  StartGame(driver);
  // The callback refers to a local variable, so it is taken off once the start is over.
  driver.afterFrame = nullptr;
  EXPECT_EQ(countedOnReturn, 4);
  Await("everyone in a queue", [&] { return Counter(0).waitingCustomers + Counter(1).waitingCustomers == 4; });
  driver.Wait(5);
  EXPECT_EQ(Counter(0).waitingCustomers, 3);
  EXPECT_EQ(Counter(1).waitingCustomers, 1);
}

}  // namespace

}  // namespace Tillory::Quornfield
