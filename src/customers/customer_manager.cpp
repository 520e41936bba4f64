/*
 * Runs the population of the street and the list of those in the shop. When the spawn timer
 * completes, SpawnIfNeeded takes a customer from the pool, gives it a route in turn and starts it.
 * GoInShop and LeaveShop keep the list that NeedBuyers holds against the counters' capacity, and
 * DeactivateCustomer returns the customer to the pool and its look to the others.
 */
#include "customers/customer_manager.h"

#include "core/debugger.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "monetization/splash_screen_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kFirstSpawnDelay = 1;
constexpr float kSplashSpawnGap = 0.5f;
// The tutorial's customer pays by card once this many have been served.
constexpr int kCheckoutsBeforeCard = 2;

// The index to use now; `next` moves on, wrapping round.
size_t InTurn(size_t& next, size_t count) {
  // With a count of 3, a next of 2 gives 2 and becomes 3, which then gives 0 and becomes 1. The
  // count must not be zero.
  const size_t index = next % count;
  next = index + 1;
  return index;
}
}  // namespace

void CustomerManager::OnAwake() {
  OverrideSpawnTimer(kFirstSpawnDelay);
  _buyerTimer = buyerGap;
  looks.FillRanges();
}

void CustomerManager::Update() {
  TickSpawnTimer();
  // The last step may carry it below zero, which NeedBuyers also takes as the end of the wait.
  if (_buyerTimer > 0) _buyerTimer -= Time::Delta();
}

void CustomerManager::SpawnIfNeeded() {
  if (!canSpawnCustomer || !ShopManager::Instance()->isDayTime || existingPopulationCount >= maxPopulation) return;
  Customer* customer = TakeCustomer(DrawGender());
  // Must come before Initialize, because it sets tempRoadPoint for a buyer. A stroller leaves
  // there the index of the last buyer's route.
  const AiRoadPointsDataSet route = NextRoute();
  customer->Initialize(route, 0, 0, tempRoadPoint);
}

// Restored customers come through here too, so the limit on population is left to the callers. The
// total only rises, while the population falls again in DeactivateCustomer.
Customer* CustomerManager::TakeCustomer(GenderType gender) {
  ++existingPopulationCount;
  ++totalSpawnedCount;
  return activeCustomers.emplace_back(pool.Take(gender, Recipe(gender), AI_Manager::Instance()->poolContainer));
}

const Template& CustomerManager::Recipe(GenderType gender) const {
  return gender == GenderType::Male ? maleCustomerPfb : femaleCustomerPfb;
}

AiRoadPointsDataSet CustomerManager::NextRoute() {
  const bool loading = SplashScreenManager::isLoading;
  // Behind the splash everyone gets a buyer's route, whatever the draw says.
  if (!strollersToBuyerProbability.IsSecondCaseTrue() && !loading) {
    return strollersAiRoadPointsDataSet[InTurn(_strollerPointDataIndex, strollersAiRoadPointsDataSet.size())];
  }
  tempRoadPoint = static_cast<int>(InTurn(_buyerPointDataIndex, buyerAiRoadPointsDataSets.size()));
  AiRoadPointsDataSet route = buyerAiRoadPointsDataSets[tempRoadPoint];
  // Behind the splash the street fills quickly, so that it is alive when the game begins.
  if (loading) {
    const auto& points = splashScreenSpawnPointsContainer->Children();
    // Only this copy of the route gets the new start; its shop and end points stay those of the
    // buyer's route.
    route.spawnPoint = points[InTurn(_splashScreenPointIndex, points.size())];
    OverrideSpawnTimer(kSplashSpawnGap);
  }
  return route;
}

// Does not touch _customersInShop, so one who was inside must have gone through LeaveShop first.
void CustomerManager::DeactivateCustomer(Customer* customer) {
  looks.Release(static_cast<CustomerSkinType>(customer->selectedSkinIndex));
  --existingPopulationCount;
  std::erase(activeCustomers, customer);
  // Mends goods piling up unseen in the basket of one who left without paying, visit after visit.
  customer->DiscardGoods();
  pool.Park(customer);
}

bool CustomerManager::NeedBuyers() const {
  const auto inside = std::ssize(_customersInShop);
  const int capacity = CashCounterManager::Instance()->MaxCustomerCapacity();
  // An overfull shop is only reported; nobody is sent out, and the test below keeps further buyers
  // away.
  if (inside > capacity) Debugger::LogLogicalGlitch("Customers are more than the max Capacity");
  // Mends a shop that never lets buyers in when the wait runs out exactly on zero, where it stops.
  return _buyerTimer <= 0 && inside < capacity && ShopManager::Instance()->isOpened;
}

void CustomerManager::GoInShop(Customer* customer) {
  // Counted from the moment of heading for the door, so those still on the way already take up
  // capacity.
  _customersInShop.emplace_back(customer);
  customer->SetCurrentDestinationTarget(AI_Manager::Instance()->shopDoorPoint);
  customer->currentState = CustomerState::GoingInShop;
}

void CustomerManager::LeaveShop(Customer* customer) {
  std::erase(_customersInShop, customer);
  customer->currentState = CustomerState::LeavingShop;
}

void CustomerManager::SendCustomerImmediately() {
  for (Customer* customer : activeCustomers) {
    if (customer->currentState == CustomerState::GoingToShopPoint) return customer->BeBuyerImmediately();
  }
}

void CustomerManager::AllExitTheShop() {
  // Walks a copy, because LeaveShop erases from the list and would upset a loop over it. Whoever
  // is being served may finish.
  for (Customer* customer : std::vector(_customersInShop)) {
    if (customer->currentState != CustomerState::BeingProcessed) customer->LeaveTheShop();
  }
}

Customer* CustomerManager::firstCustomer() const {
  for (Customer* customer : _customersInShop) {
    if (customer->currentState == CustomerState::BeingProcessed) return customer;
  }
  return nullptr;
}

PaymentMethod CustomerManager::PickPaymentMethod() const {
  return cashToCardPaymentProbability.IsSecondCaseTrue() ? PaymentMethod::Card : PaymentMethod::Cash;
}

PaymentMethod CustomerManager::PickPaymentMethodForTutorial() const {
  // The count has to match exactly: with 0, 1 or 3 checkouts the customer pays cash.
  return Preferences::GetInt("CompleteCheckouts") == kCheckoutsBeforeCard ? PaymentMethod::Card : PaymentMethod::Cash;
}

int CustomerManager::GetSkinIndex(const Object* skinContainer) {
  for (const Object* skin : skinContainer->Children()) {
    if (skin->ActiveSelf()) return skin->SiblingIndex();
  }
  // The same answer as for an active first skin, so callers cannot tell the two apart.
  return 0;
}

int CustomerManager::GetRoadPointIndex(const Object* spawnPoint) const {
  for (int i = 0; i < std::ssize(buyerAiRoadPointsDataSets); ++i) {
    if (buyerAiRoadPointsDataSets[i].spawnPoint.Get() == spawnPoint) return i;
  }
  // A point that starts no buyer's route, such as one used behind the splash, also yields the
  // first route.
  return 0;
}

void CustomerManager::Test() {
  // This is a real draw: the look is noted as worn although no customer puts it on.
  Debugger::LogInfo(EnumName(looks.GetNewCustomerSkinTypeAndAnimator(GenderType::Male).type));
}

}  // namespace Tillory::Quornfield
