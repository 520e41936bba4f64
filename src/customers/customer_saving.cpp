// How customers are written to customer.json on a pause, and brought back behind the next splash.
#include "core/item_manager.h"
#include "core/save_files.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/intractable_checkout_item.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kFileName[] = "customer.json";
constexpr float kSpawnGapAfterRestore = 0.5f;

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
  BeginVisit(roadPointsDataSet, roadPointDataSetIndex, customerStateData.position, Euler(customerStateData.rotation));
  currentState = CustomerState::GoingToCashCounter;
  cashCounter = CashCounterManager::Instance()->FindMeCashCounter(customerStateData.cashCounter);
  shopping._isInShop = true;
  shopping._itemTypesPurchased = customerStateData.itemTypesPurchased;
  shopping._pickingAnItem = customerStateData.pickingAnItem;
  // Kept only with a counter: without one, the flag would later take a count from a counter that never had it.
  shopping._addedToWaitingCustomers = customerStateData.addedToWaitingCustomers && cashCounter;
  if (shopping._addedToWaitingCustomers) ++cashCounter->waitingCustomers;

  purchasedItems = customerStateData.purchasedItems;
  for (PurchasedItem& unit : purchasedItems) {
    unit.tempTransform = ItemManager::Instance()->FindMeProduct(unit.itemType);
    StowInBasket(unit.tempTransform);
  }
  cartArt->SetActive(true);
  cartArt->SetLocalScale(1.0f);
  goodInCartArt->SetActive(true);
  SetWalkType(CustomerWalkType::WithBasket);

  const int place = customerStateData.queuePointIndex;
  if (cashCounter && place >= 0 && place < std::ssize(cashCounter->QueuePoints())) {
    SetCurrentDestinationTarget(cashCounter->QueuePoints()[place]);
  }
  SwitchToAnimation(customerStateData.customerAnimationType);
  SetCanMove(true);
}

int CustomerManager::GetQueuePointIndex(const CashCounter* counter, const Object* point) {
  return counter && point && point->Parent() == counter->queuePointsContainer.Get() ? point->SiblingIndex() : 0;
}

void CustomerManager::OnApplicationPause(bool paused) {
  if (!restoreFinished) return;
  if (paused) return SaveCustomerStateData();
  // They are back in play, and must not return to pay once more after a run that ends without a pause.
  WriteCustomers({});
}

void CustomerManager::SaveCustomerStateData() {
  CustomerData data;
  int beingProcessed = 0;
  const std::vector<Ref<Customer>> inShop = _customersInShop;
  for (int i = 0; i < std::ssize(inShop); ++i) {
    Customer* customer = inShop[i];
    if (customer->UnitsTaken().empty()) continue;
    if (customer->isProcessed) {
      BookNow(customer->cashCounter);
      continue;
    }
    if (!customer->cashCounter) customer->cashCounter = CashCounterManager::Instance()->GetCashCounterForNextCustomer();
    if (!customer->cashCounter) continue;

    CustomerStateData& record = data.customerStateDatas.emplace_back(customer->StateData());
    if (record.customerState == CustomerState::BeingProcessed) ++beingProcessed;
    if (beingProcessed > 1) record.customerState = CustomerState::GoingToCashCounter;
    if (record.queuePointIndex == 0) record.queuePointIndex = i;
    record.cashCounterEnqueuedCustomersCount = i;
  }
  WriteCustomers(data);
}

void CustomerManager::WriteCustomers(const CustomerData& data) const {
  SaveFiles::WriteMain(
      kFileName, [data] { return data.ToText(); },
      [](const std::optional<std::string>& failure) {
        if (failure) {
          Log::Error("Failed to save customer data: {}", *failure);
        } else {
          Log::Info("Customer data saved to: {}", SaveFiles::Main(kFileName).string());
        }
      });
}

void CustomerManager::Start() {
  restoreFinished = !SplashScreenManager::isLoading;
  if (!restoreFinished) StartAsync(RestoreCustomers());
}

Routine CustomerManager::RestoreCustomers() {
  const CustomerData data = co_await OnPool([path = SaveFiles::Main(kFileName)] { return ReadCustomers(path); });
  // The counters come with the racks, and the length of their queues with the shop's upgrades.
  co_await Until([] { return StaticDataManager::rackDataLoaded && StaticDataManager::shopDatalLoaded; });
  for (const CustomerStateData& record : data.customerStateDatas) {
    if (std::ssize(_customersInShop) < maxPopulation) Restore(record);
  }
  if (!data.customerStateDatas.empty()) WriteCustomers({});
  restoreFinished = true;
}

void CustomerManager::Restore(CustomerStateData record) {
  record.position = customerRespawnPoint->Position();
  record.rotation = {};
  // Each unit needs a place on the counter.
  const int mostUnits = CashCounterManager::Instance()->MaxItemsPurchasingLimit();
  if (std::ssize(record.purchasedItems) > mostUnits) record.purchasedItems.resize(mostUnits);
  int route = record.roadPointDataSetIndex;
  if (route < 0 || route >= std::ssize(buyerAiRoadPointsDataSets)) route = 0;

  OverrideSpawnTimer(kSpawnGapAfterRestore);
  Customer* customer = TakeCustomer(record.genderType);
  customer->ReInitialize(buyerAiRoadPointsDataSets[route], route, record);
  _customersInShop.emplace_back(customer);
}

}  // namespace Tillory::Quornfield
