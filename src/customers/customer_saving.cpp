// How customers are written to customer.json on a pause, and brought back behind the next splash.
#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/intractable_checkout_item.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kFileName[] = "customer.json";
constexpr float kSpawnGapAfterRestore = 0.5f;
// A pause sooner than this after launch writes nothing.
constexpr float kFirstSaveAfterSeconds = 7;
constexpr float kRackWaitStepSeconds = 0.1f;

CustomerData ReadCustomers(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return {};
    if (std::optional<CustomerData> data = CustomerData::Parse(*text)) return *data;
  } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): as good as damaged, so set aside below.
  }
  Files::SetAside(path);
  return {};
}

// One who has paid but is not booked yet would otherwise come back to pay again.
void BookNow(CashCounter* counter) {
  counter->CancelInvokeOfProcessCustomer();
  counter->ProcessCustomer();
}
}  // namespace

CustomerStateData Customer::StateData() const {
  const bool atRacks = currentState == CustomerState::GoingToVisitRack || currentState == CustomerState::VisitingRack;
  const bool paying = _currentAnimationType == CustomerAnimationType::Pay;
  CustomerStateData data{
      .position = Owner()->Position(),
      .rotation = Owner()->EulerAngles(),
      .genderType = genderType,
      .customerState = atRacks ? CustomerState::GoingToCashCounter : currentState,
      .aiPathState = aiPathStateDebug,
      .purchasedItems = UnitsTaken(),
      .paymentMethod = paymentMethod,
      .customerAnimationType = paying ? CustomerAnimationType::Idle : _currentAnimationType,
      .skinIndex = selectedSkinIndex,
      .roadPointDataSetIndex = assignedRoadPointsIndex,
      .queuePointIndex = CustomerManager::GetQueuePointIndex(cashCounter, _currentDestinationTarget),
      .itemTypesPurchased = shopping._itemTypesPurchased,
      .pickingAnItem = shopping._pickingAnItem,
      .addedToWaitingCustomers = shopping._addedToWaitingCustomers,
  };
  if (!cashCounter) return data;
  data.cashCounter = cashCounter->cashCounterType;
  for (const IntractableCheckoutItem* item : cashCounter->Items()) {
    data.cashCounterGeneratedIntractableItems.emplace_back(item->Owner());
  }
  return data;
}

void Customer::ReInitialize(const AiRoadPointsDataSet& roadPointsDataSet, int roadPointDataSetIndex,
                            const CustomerStateData& customerStateData) {
  using enum CustomerState;
  assignedRoadPointsIndex = roadPointDataSetIndex;
  presentingPayment = false;
  const CustomerState saved = customerStateData.customerState;
  currentState = saved == GoingToVisitRack || saved == VisitingRack ? GoingToCashCounter : saved;
  cashCounter = CashCounterManager::Instance()->FindMeCashCounter(customerStateData.cashCounter);

  bagInHand->SetActive(false);
  WakeAt(customerStateData.position, Euler(customerStateData.rotation));
  shopping = {};
  shopping._itemTypesPurchased = customerStateData.itemTypesPurchased;

  purchasedItems = customerStateData.purchasedItems;
  for (PurchasedItem& unit : purchasedItems) {
    unit.tempTransform = ItemManager::Instance()->FindMeProduct(unit.itemType);
    StowInBasket(unit.tempTransform);
  }
  if (saved == BeingProcessed) goodInCartArt->SetActive(false);

  _roadPointsDataSet = roadPointsDataSet;
  _customerType = CustomerType::Buyers;
  HideMoney();

  const int place = customerStateData.queuePointIndex;
  if (cashCounter && place >= 0 && place < std::ssize(cashCounter->QueuePoints())) {
    SetCurrentDestinationTarget(cashCounter->QueuePoints()[place]);
  }
  SetCanMove(false);
  PutOnNewLook();
  TogglePropInHand(false);
  SwitchToAnimation(customerStateData.customerAnimationType);

  // Kept only with a counter: without one, the flag would later take a count from a counter that never had it.
  shopping._addedToWaitingCustomers = customerStateData.addedToWaitingCustomers && cashCounter;
  if (shopping._addedToWaitingCustomers) ++cashCounter->waitingCustomers;
  shopping._isInShop = true;
  shopping._pickingAnItem = customerStateData.pickingAnItem;
  EnableSmartPhoneProp(false);
  SetCanMove(true);
}

int CustomerManager::GetQueuePointIndex(const CashCounter* counter, const Object* point) {
  return counter && point && point->Parent() == counter->queuePointsContainer.Get() ? point->SiblingIndex() : 0;
}

void CustomerManager::OnApplicationPause(bool paused) {
  if (!restoreFinished) return;
  if (paused) {
    if (Time::RealNow() > kFirstSaveAfterSeconds) SaveCustomerStateData();
    return;
  }
  // Mends goods sold twice: once back in play, a run that ends without a pause would bring these shoppers back to pay.
  WriteCustomers({});
}

void CustomerManager::SaveCustomerStateData() {
  int beingProcessed = 0;
  const std::vector<Ref<Customer>> _cusInShop = _customersInShop;
  customerStateDatas.clear();
  for (int i = 0; i < std::ssize(_cusInShop); ++i) {
    Customer* customer = _cusInShop[i];
    // Mends lost stock: units reserved on a rack have left its shelf, so they are kept with those in the basket.
    if (customer->UnitsTaken().empty()) continue;
    if (customer->isProcessed) {
      BookNow(customer->cashCounter);
      continue;
    }
    if (!customer->cashCounter) customer->cashCounter = CashCounterManager::Instance()->GetCashCounterForNextCustomer();
    if (!customer->cashCounter) continue;

    CustomerStateData& record = customerStateDatas.emplace_back(customer->StateData());
    if (record.customerState == CustomerState::BeingProcessed) ++beingProcessed;
    if (beingProcessed > 1) record.customerState = CustomerState::GoingToCashCounter;
    if (record.queuePointIndex == 0) record.queuePointIndex = i;
    record.cashCounterEnqueuedCustomersCount = i;
  }
  WriteCustomers({customerStateDatas});
}

void CustomerManager::WriteCustomers(const CustomerData& data) const {
  SaveFiles::WriteMain(
      kFileName, [data] { return data.ToText(); },
      [](const std::optional<std::string>& failure) {
        if (!failure) Log::Info("Customer data saved to: {}", SaveFiles::Main(kFileName).string());
      });
}

void CustomerManager::Start() {
  restoreFinished = !SplashScreenManager::isLoading;
  if (!restoreFinished) StartAsync(RestoreCustomers());
}

Routine CustomerManager::RestoreCustomers() {
  const CustomerData data = co_await OnPool([path = SaveFiles::Main(kFileName)] { return ReadCustomers(path); });
  // The counters come with the racks.
  while (!StaticDataManager::rackDataLoaded) co_await RealSeconds(kRackWaitStepSeconds);
  std::vector<CustomerStateData> records;
  for (const CustomerStateData& record : data.customerStateDatas) {
    // Mends a damaged file bringing in more people than the street ever holds.
    if (std::ssize(_customersInShop) < maxPopulation) records.push_back(Restore(record));
  }
  customerStateDatas = std::move(records);
  // Mends goods sold twice: a run that ends without a pause would bring the same shoppers back once more.
  if (!data.customerStateDatas.empty()) WriteCustomers({});
  restoreFinished = true;
}

CustomerStateData CustomerManager::Restore(CustomerStateData record) {
  record.position = customerRespawnPoint->Position();
  record.rotation = {};
  record.cashCounterEnqueuedCustomersCount = 0;
  record.customerState = CustomerState::GoingToCashCounter;
  // Mends a crash at the counter: a damaged file's extra units would have no item point to lie on.
  const int mostUnits = CashCounterManager::Instance()->MaxItemsPurchasingLimit();
  if (std::ssize(record.purchasedItems) > mostUnits) record.purchasedItems.resize(mostUnits);
  int route = record.roadPointDataSetIndex;
  if (route < 0 || route >= std::ssize(buyerAiRoadPointsDataSets)) route = 0;

  pool.Add(record.genderType, Recipe(record.genderType), AI_Manager::Instance()->poolContainer);
  Customer* customer = TakeCustomer(record.genderType);
  OverrideSpawnTimer(kSpawnGapAfterRestore);
  customer->ReInitialize(buyerAiRoadPointsDataSets[route], route, record);
  _customersInShop.emplace_back(customer);
  return record;
}

}  // namespace Tillory::Quornfield
