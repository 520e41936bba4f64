/*
 * Keeps a till's queue in order, shows the mesh of its level and lets it be pressed, picked up and
 * put down like other furniture. Changes to the queue end in RefreshQueue, which sends each
 * customer to the point of their index and marks the head as next to be served. The level decides
 * both the visible mesh and how many may queue, clamped to the points there are.
 */
#include "customers/cash_counter.h"

#include "core/debugger.h"
#include "core/item_manager.h"
#include "core/layers.h"
#include "customers/customer.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "hub/alert_system.h"
#include "player/furniture_interact.h"
#include "player/interaction_system.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLongestTap = 0.5f;
// A press that turned the view this far was a look around, not a tap.
constexpr float kLookedAroundDegrees = 2;

Quat ViewRotation() {
  const Camera* view = Camera::Main();
  // Without a main camera both views compare as equal, and the length of the press alone decides
  // what is a tap.
  return view ? view->Owner()->Rotation() : Quat{};
}
}  // namespace

void CashCounter::Awake() {
  _virtualCamera = Owner()->GetInChildren<Tillory::VirtualCamera>();
  cardTrans->SetActive(false);
  // Two counters bought give level 3, which is index 2 of the levels.
  SetLevel(ItemManager::Instance()->TotalPurchasedCashCounters() + 1);
}

void CashCounter::OnEnable() {
  FurnitureAsset::OnEnable();
  FindShownMesh();
}

void CashCounter::Start() {
  bagArt->SetLocalScale(0.0f);
  ActivatePanel(PanelType::None);
}

// The queue.

bool CashCounter::IsBeingMoved() const { return interact->isInPlacingMode; }

// The manager asks this before it picks a counter, and EnqueueCustomer asks again, so a full
// counter or one being moved takes nobody.
bool CashCounter::CanHaveCustomer() const {
  return std::ssize(_enqueuedCustomers) < MaxCustomerCapacity && !IsBeingMoved();
}

bool CashCounter::EnqueueCustomer(Customer* customer) {
  if (!CanHaveCustomer()) return false;
  _enqueuedCustomers.emplace_back(customer);
  RefreshQueue();
  return true;
}

void CashCounter::Dequeue(Customer* customer) {
  std::erase(_enqueuedCustomers, customer);
  RefreshQueue();
}

void CashCounter::RefreshQueue() {
  for (size_t i = 0; i < _enqueuedCustomers.size(); ++i) {
    _enqueuedCustomers[i]->SetCurrentDestinationTarget(QueuePoints().at(i));
  }
  Customer* head = FirstCustomerInQueue();
  // Joining at the back runs this too. A head already being processed keeps its state, because
  // ProcessCustomer would otherwise return without booking.
  if (head && head->currentState != CustomerState::BeingProcessed) head->currentState = CustomerState::ToBeProcessed;
}

Customer* CashCounter::FirstCustomerInQueue() const {
  return _enqueuedCustomers.empty() ? nullptr : _enqueuedCustomers.front().Get();
}

const std::vector<Object*>& CashCounter::QueuePoints() const { return queuePointsContainer->Children(); }
int CashCounter::MaxItemsPurchasingLimit() const { return itemPointsContainer->ChildCount(); }

// Upgrades.

void CashCounter::SetLevel(int level) {
  // Levels count from 1, and the last entry serves for higher ones: with 3 entries, level 5 shows
  // index 2. Level 0 or an empty list gives -1, which shows no mesh and keeps the old capacity.
  const int shown = std::min(level, static_cast<int>(cashCounterLevels.size())) - 1;
  for (int i = 0; i < std::ssize(cashCounterLevels); ++i) cashCounterLevels[i].upgradedMesh->SetActive(i == shown);
  if (shown >= 0) UpdateMaxCustomerCapacity(cashCounterLevels[shown].customerCount);
  FindShownMesh();
}

void CashCounter::UpdateMaxCustomerCapacity(int count) {
  const int places = queuePointsContainer->ChildCount();
  if (count > places) Debugger::LogError("Max Customers Can't be more than total queue Points");
  // 8 customers on 6 points become 6, since RefreshQueue looks up a point for every index in the
  // queue.
  MaxCustomerCapacity = std::min(count, places);
  for (int i = 0; i < places; ++i) QueuePoints()[i]->Child(0)->SetActive(i < MaxCustomerCapacity);
}

void CashCounter::FindShownMesh() {
  for (const CashCounterLevel& level : cashCounterLevels) {
    if (level.upgradedMesh->ActiveSelf()) mesh = level.upgradedMesh->Get<MeshRenderer>();
  }
  // The outline has to follow the mesh that is active now, so this runs after each change of
  // level.
  if (outline) outline->renderers = {mesh};
}

// As furniture.

void CashCounter::BaseInteract(bool status) {
  if (!status) return DeInteract();
  InteractionSystem* hands = InteractionSystem::Instance();
  // Full hands skip the cashier check, so a staffed counter still responds to them; with empty
  // hands it only loses its highlight.
  if (hands->isTrolleyInHold || hands->isBoxInHold) return Interact(true);
  if (hasCashier) {
    canHighlight = false;
    return;
  }
  Interact(true);
  if (AlertSystem::Instance()->IsActive(AlertName::StartCheckOut)) hands->ActionTutorialHand->SetActive(true);
}

void CashCounter::OnWorldPress() {
  _mouseDownTime = Time::Now();
  _viewAtPress = ViewRotation();
  if (isPickable) InteractionSystem::Instance()->RackMouseDown(mainTransform);
}

void CashCounter::OnWorldRelease() {
  InteractionSystem::Instance()->RackMouseUp();
  // A quick swipe that begins on the counter would otherwise seat the player at the till when they only looked around.
  const bool looked = AngleBetween(_viewAtPress, ViewRotation()) > kLookedAroundDegrees;
  // 0.3 seconds with a turn of 1 degree is a tap; the same time with 5 degrees is not.
  if (Time::Now() - _mouseDownTime < kLongestTap && !looked)
    InteractionSystem::Instance()->CashCounterClicked(this, true);
}

void CashCounter::PickAsset() {
  FurnitureAsset::PickAsset();
  DeInteract();
}

void CashCounter::ApplyHoldingLayer(int layer) {
  FurnitureAsset::ApplyHoldingLayer(layer);
  // The level meshes take the layer the owner has after the base call.
  for (const CashCounterLevel& level : cashCounterLevels) level.upgradedMesh->SetLayer(Owner()->Layer());
}

void CashCounter::OnBuildAssetPicked(bool isNewBuildAsset) {
  FurnitureAsset::OnBuildAssetPicked(isNewBuildAsset);
  PickAsset();
  ApplyHoldingLayer(Layers::kHeld);
}

void CashCounter::OnBuildAssetDropped() {
  FurnitureAsset::OnBuildAssetDropped();
  ApplyHoldingLayer(Layers::kResting);
  PlaceAsset();
}

// A new counter becomes a box at the given pose, which is returned; one that already stood is put
// down again and gives null.
Task<Box*> CashCounter::CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) {
  if (isNewAsset) {
    co_return BringToHands(
        co_await BoxManager::Instance()->CreateAndReturnImmediateBox(cashCounterType, startPos, startRot));
  }
  ApplyHoldingLayer(Layers::kResting);
  PlaceAsset();
  co_return nullptr;
}

void CashCounter::AddData() { RackManager::Instance()->AddCashCounterData(this, true); }

}  // namespace Tillory::Quornfield
