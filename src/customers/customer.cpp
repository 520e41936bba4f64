/*
 * Steers one customer from the street past racks, queue and till and out again. currentState is
 * the hub: Update looks at the path, and TakeNextDecision acts on the state on arrival, or at each
 * update while the customer heads for a counter, and sets what comes next. The racks, the pick
 * timer and the flags of a visit sit in shopping, which BeginVisit clears so that the object can
 * serve another visit. While BeingProcessed the customer decides nothing, and the state has to be
 * changed from elsewhere.
 */
#include "customers/customer.h"

#include "core/debugger.h"
#include "core/sound_manager.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/tween/tween.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kStreetArrivalDistance = 1;
constexpr float kShopArrivalDistance = 0.5f;
// Closer than this to a rack that cannot be reached, the customer does not go on to the next one.
constexpr float kGiveUpRackDistance = 0.2f;
// Measured to the counter itself and well beyond the arrival distance, so a customer joins the
// queue before reaching the till.
constexpr float kJoinQueueDistance = 2.75f;
constexpr float kPathCheckSeconds = 0.2f;
constexpr float kBasketGrowSeconds = 0.5f;
}  // namespace

void Customer::BeginVisit(const AiRoadPointsDataSet& route, int routeIndex, Vec3 position, Quat rotation) {
  WakeAt(position, rotation);
  _roadPointsDataSet = route;
  assignedRoadPointsIndex = routeIndex;
  // A route without a shop point makes a passer-by, who goes straight to the end point.
  _customerType = route.shopPoint ? CustomerType::Buyers : CustomerType::IdleStroller;
  currentState = CustomerState::JustInitialized;
  presentingPayment = false;
  isProcessed = false;
  cashCounter = nullptr;
  shopping = {};
  _currentAnimationType = CustomerAnimationType::Idle;
  ResetProps();
  PutOnNewLook();
}

void Customer::Initialize(const AiRoadPointsDataSet& roadPointsDataSet, int /*queueIndex*/, int /*skinIndex*/,
                          int roadPointDataSetIndex) {
  const Object* start = roadPointsDataSet.spawnPoint;
  BeginVisit(roadPointsDataSet, roadPointDataSetIndex, start->Position(), start->Rotation());
  SetWalkType(CustomerWalkType::Simple);
  TakeNextDecision();
}

void Customer::Update() {
  if (!_initialized) return;
  _aiPath->enableRotation = true;
  // Looked at once: nothing before the decision below can change it.
  const AiPathState pathState = CurrentAiPathState();
  if (pathState == AiPathState::Unreachable) {
    if (currentState == CustomerState::GoingToVisitRack && CurrentDistFromDestination() > kGiveUpRackDistance) {
      MoveToNextRack();
      return;
    }
    SetCanMove(true);
    Snap();
    if (PathCheckIsDue(kPathCheckSeconds)) CalculatePath();
    return;
  }

  if (pathState == AiPathState::Reached) {
    TakeNextDecision();
    // The decision can retire the customer, and nothing below may then touch its path. The path
    // state is asked for again because the decision may also have set a new destination.
    if (!_initialized) return;
    if (CurrentAiPathState() == AiPathState::Reached) Snap();
  } else if (currentState == CustomerState::GoingToCashCounter) {
    // Decided at each update, not just on arrival, since HeadForCounter watches for the distance
    // at which the queue is joined.
    TakeNextDecision();
  } else {
    SetCanMove(true);
  }
  if (currentState != CustomerState::VisitingRack && PathCheckIsDue(kPathCheckSeconds)) SearchPathIfLost();
}

void Customer::Snap() {
  // With a path still pending, the customer may be far from the place it now heads for, so it is
  // not snapped there.
  if (_aiPath->PathPending()) return;
  _aiPath->enableRotation = false;
  SnapToDestination();
}

void Customer::TakeNextDecision() {
  using enum CustomerState;
  switch (currentState) {
    case JustInitialized:
      return SetOff();
    case GoingToShopPoint:
      return DecideAtShopPoint();
    case GoingInShop:
      currentState = EnteredInShop;
      InitiatePurchasingDecision();
      // Runs Enter in the same call, as no walk lies between the two states.
      return TakeNextDecision();
    case EnteredInShop:
      return Enter();
    case GoingToVisitRack:
      currentState = VisitingRack;
      SwitchToAnimation(CustomerAnimationType::Idle);
      return ExploreCurrentRack();
    case VisitingRack:
      // The next pick waits until the gap has run below zero and the last pick has ended.
      if (shopping._itemPickGapTimer < 0 && !shopping._pickingAnItem) return PickCurrentRackItem();
      shopping._itemPickGapTimer -= Time::Delta();
      return;
    case GoingToCashCounter:
      return HeadForCounter();
    case GoingToQueuePoint:
    case WaitingInQueue:
      SwitchToAnimation(CustomerAnimationType::Waiting);
      return AddToWaitingCustomers();
    case ToBeProcessed:
      return ArriveAtTill();
    case BeingProcessed:
      return;
    case LeavingShop:
      return GoToEndPoint();
    case GoingToEndingPoint:
      // Ends the subscription from DecideAtShopPoint for customers who turned away there and never
      // headed for a counter.
      RackManager::Instance()->OnRackDeleted.Remove(this);
      return CustomerManager::Instance()->DeactivateCustomer(this);
  }
}

void Customer::SetOff() {
  if (_customerType == CustomerType::Buyers) {
    SetCurrentDestinationTarget(_roadPointsDataSet.shopPoint);
    currentState = CustomerState::GoingToShopPoint;
  } else {
    GoToEndPoint();
  }
  SetCanMove(true);
  _aiPath->endReachedDistance = kStreetArrivalDistance;
}

void Customer::DecideAtShopPoint() {
  RackManager* racks = RackManager::Instance();
  racks->OnRackDeleted.Add(this, &Customer::OnRackDeleted);
  const std::vector<RackProduction*> stocked = racks->GetNonEmptyRacks();
  shopping._availableRacks.assign(stocked.begin(), stocked.end());
  // Both are needed: the shop must want buyers and some rack must hold stock. Otherwise the
  // customer walks on as a stroller.
  if (CustomerManager::Instance()->NeedBuyers() && !stocked.empty()) {
    CustomerManager::Instance()->GoInShop(this);
  } else {
    GoToEndPoint();
  }
  _aiPath->endReachedDistance = kShopArrivalDistance;
}

void Customer::BeBuyerImmediately() {
  shopping._availableRacks = RackManager::Instance()->availableRacks;
  CustomerManager::Instance()->GoInShop(this);
  _aiPath->endReachedDistance = kShopArrivalDistance;
  Owner()->SetPosition(AI_Manager::Instance()->shopDoorPoint->Position());
  // Set by hand because the walk to the door is skipped; the decision below then goes straight to
  // Enter.
  currentState = CustomerState::EnteredInShop;
  InitiatePurchasingDecision();
  TakeNextDecision();
}

void Customer::Enter() {
  if (shopping._itemCountToBuy == 0 || shopping._availableRacks.empty()) return LeaveTheShop();

  shopping._isInShop = true;
  SoundManager::Instance()->PlaySound(SoundType::CustomerShopEnter);
  cartArt->SetActive(true);
  cartArt->SetLocalScale(0.0f);
  Tween::Scale(cartArt, 1.0f, kBasketGrowSeconds);
  SetWalkType(CustomerWalkType::WithBasket);
  MoveToNextRack();
}

void Customer::HeadForCounter() {
  RackManager::Instance()->OnRackDeleted.Remove(this);
  if (!cashCounter) cashCounter = CashCounterManager::Instance()->GetCashCounterForNextCustomer();
  if (!cashCounter) {
    Debugger::LogError("No Cash Counter was found");
    return LeaveTheShop();
  }
  SetCurrentDestinationTarget(cashCounter->Owner());
  if (CurrentDistFromDestination() >= kJoinQueueDistance) return;

  if (!cashCounter->EnqueueCustomer(this)) {
    // The count is given back before cashCounter is cleared, as it belongs to the counter that
    // refused. The call below then looks for another.
    LeaveWaitingCount();
    cashCounter = nullptr;
    return HeadForCounter();
  }
  // Joining the queue can already have made this customer the one ToBeProcessed, and that must not
  // be overwritten.
  if (currentState != CustomerState::ToBeProcessed) currentState = CustomerState::GoingToQueuePoint;
}

void Customer::ArriveAtTill() {
  SwitchToAnimation(CustomerAnimationType::Idle);
  currentState = CustomerState::BeingProcessed;
  cashCounter->ReadyToBeProcessed();
  _animator->SetBool("BasketDown", true);
  EnableSmartPhoneProp(false);
  TogglePropInHand(false);
  // Counts a customer who came to the till without a wait in the queue; for one already counted it
  // does nothing.
  AddToWaitingCustomers();
}

void Customer::AddToWaitingCustomers() {
  // The exchange sets the flag and returns its old value, so repeated calls from a queueing
  // customer add just one.
  if (!std::exchange(shopping._addedToWaitingCustomers, true)) ++cashCounter->waitingCustomers;
}

// A restored customer counts at its saved counter; one that queues elsewhere takes the count along, or it sticks there.
void Customer::LeaveWaitingCount() {
  if (cashCounter && std::exchange(shopping._addedToWaitingCustomers, false)) --cashCounter->waitingCustomers;
}

void Customer::LeaveTheShop() {
  SwitchToAnimation(CustomerAnimationType::Walk);
  CustomerManager::Instance()->LeaveShop(this);
  SetCurrentDestinationTarget(AI_Manager::Instance()->shopDoorPoint);
}

void Customer::GoToEndPoint() {
  SetCurrentDestinationTarget(_roadPointsDataSet.endPoint);
  currentState = CustomerState::GoingToEndingPoint;
  _customerType = CustomerType::IdleStroller;
}

void Customer::DiscardGoods() {
  for (const PurchasedItem& unit : purchasedItems) {
    // Destroyed before the list is cleared, as the refs to the objects are read from it.
    if (unit.tempTransform) unit.tempTransform->Destroy();
  }
  purchasedItems.clear();
}

}  // namespace Tillory::Quornfield
