// A till with its queue. The player or a cashier stands behind it, scans the first customer's goods and books the sale.
#pragma once

#include <vector>

#include "core/cash_counter_type.h"
#include "customers/counter_screen.h"
#include "customers/customer_types.h"
#include "engine/render/fwd.h"
#include "engine/scene/template.h"
#include "store/furniture_asset.h"

namespace Tillory::Quornfield {

class CurrencyProp;
class Customer;
class IntractableCheckoutItem;

// One step of the upgrades. The list is ordered by level, with level 1 at index 0.
struct CashCounterLevel {
  Ref<Object> upgradedMesh;
  int customerCount = 0;
};

// A sale at the player's till runs from ReadyToBeProcessed through one ScanItem per unit to
// AskForPayment, then PaymentReceived, TriggerProcessingCustomerReaction and ProcessCustomer. With
// a cashier the last scan schedules ProcessCustomer directly. Throughout, the customer meant is
// the first in the queue, so the head must not change before the booking.
class CashCounter : public FurnitureAsset {
 public:
  CashCounterType cashCounterType{};
  std::vector<CashCounterLevel> cashCounterLevels;
  CounterScreen screen;

  // Places. The first child of each queue point is its mark on the floor.
  Ref<Object> queuePointsContainer;
  // Unit i lies at child i, so the number of children is also the most that one customer may buy.
  Ref<Object> itemPointsContainer;
  Ref<Object> playerPoint;
  Ref<Object> cashierPoint;
  Ref<Object> bagArt;
  // The counter's own card, which takes the place of the customer's during a card payment.
  Ref<Object> cardTrans;
  Ref<Object> cardEndPointTrans;
  Ref<Object> currencyThrowStartPoint;
  Ref<Object> currencyThrowEndPoint;
  Ref<Object> pooledCurrencyPropsContainer;
  // Instantiated only when the pool has no prop to reuse.
  Template currencyPropPfb;
  Vec3 leaveCashCounterCamAngle;
  float itemCurveSpeed = 2;
  float itemCurveHeight = 0.3f;

  // Who is here.
  int MaxCustomerCapacity = 0;
  // Those of the queue who have reached their place in it.
  int waitingCustomers = 0;
  bool canHaveCashier = true;
  bool hasCashier = false;
  // hasCashier alone already shuts out the player's scans; CashierCheckout waits for this flag as
  // well before it starts.
  bool cashierIsWorking = false;
  // True from the laying out of the goods until the booking.
  bool processingCustomer = false;
  // Cleared by each accepted scan and set again by the booking.
  bool canLeave = false;

  // The queue.
  bool IsBeingMoved() const;
  bool CanHaveCustomer() const;
  // Returns false and leaves the queue as it was when the counter is full or being moved.
  bool EnqueueCustomer(Customer* customer);
  // Null for an empty queue. ReadyToBeProcessed, ScanItem and PaymentReceived rely on there being
  // someone.
  Customer* FirstCustomerInQueue() const;
  // For one who leaves without being served.
  void Dequeue(Customer* customer);
  bool HasCustomersInQueue() const { return !_enqueuedCustomers.empty(); }
  bool HasWaitingCustomersInQueue() const { return waitingCustomers > 0; }
  const std::vector<Object*>& QueuePoints() const;
  int MaxItemsPurchasingLimit() const;
  void SetLevel(int level);

  // The player.
  bool IsActivated() const { return _isActivatedByUser; }
  void Activate();
  void LeaveCounter();
  Tillory::VirtualCamera* VirtualCamera() const { return _virtualCamera; }
  void SetActivateItems(bool active);

  // The checkout.
  void ReadyToBeProcessed();
  const std::vector<Ref<IntractableCheckoutItem>>& Items() const { return _generatedIntractableItems; }
  bool hasItems() const { return !_generatedIntractableItems.empty(); }
  // Null once everything has been scanned.
  Object* firstItem() const;
  void ScanItem(IntractableCheckoutItem* item, bool byUserTap);
  float TotalBillAmount() const { return _totalBillAmount; }
  void PaymentReceived(Object* paymentProp);
  // Bad leaves the sale open; other reactions book it 1.5 seconds later.
  void TriggerProcessingCustomerReaction(CustomerReactionType reaction);
  void ProcessCustomer();
  // Covers the player's booking and the cashier's, as both are scheduled under one name.
  void CancelInvokeOfProcessCustomer();
  // Books without a payment entry.
  void ProcessCustomerByPass() {
    RemoveCash();
    ProcessCustomer();
  }
  void CashierCheckout();
  void PlayItemPlacingSound();
  void PlayReactionSoundAndHaptics();

  // Change.
  float CashChangeToBeGiven() const;
  float GivenCashChange() const { return _givenCashChange; }
  int ThrownCurrencyCount() const { return static_cast<int>(thrownCurrencyProps.size()); }
  void ThrowCurrencyProp(CurrencyPanelButtonType type);
  void UndoLastThrownCurrencyProp();
  void RemoveCash();

  // As furniture.
  bool CanPick() const { return isPickable && _enqueuedCustomers.empty(); }
  using FurnitureAsset::BaseInteract;
  void BaseInteract(bool status) override;
  void PickAsset() override;
  void ApplyHoldingLayer(int layer) override;
  Task<Box*> CancelAsset(bool isNewAsset, Vec3 startPos, Vec3 startRot) override;
  void OnBuildAssetPicked(bool isNewBuildAsset) override;
  void OnBuildAssetDropped() override;
  void AddData() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnWorldPress() override;
  void OnWorldRelease() override;

  void RefreshQueue();
  void FindShownMesh();
  void UpdateMaxCustomerCapacity(int count);
  void CamMovementCompleted();
  void SetIntractableColliders(bool enable);

  void GenerateInteractionItems();
  bool MayScan(bool byUserTap) const;
  void AskForPayment();
  void ActivatePanel(PanelType panelType);
  void SetTotalBillAmount(float amount);
  void SetBagVisibility(bool visible);
  void BookSale() const;
  void SendOff(Customer* customer);
  Routine AutoItemsScan();

  void SetGivenCashChange(float amount);
  CurrencyProp* TakeCurrencyProp();
  void ParkCurrencyProp(CurrencyProp* prop);

  std::vector<Ref<Customer>> _enqueuedCustomers;
  Ref<Tillory::VirtualCamera> _virtualCamera;
  bool _isActivatedByUser = false;
  float _mouseDownTime = 0;
  Quat _viewAtPress{};

  // Goods not yet scanned. This list shrinks with each scan, so an item's index refers to the
  // customer's purchasedItems and not to a position in here.
  std::vector<Ref<IntractableCheckoutItem>> _generatedIntractableItems;
  int currentCustomerScannedItemsCount = 0;
  float _totalBillAmount = 0;
  RoutineHandle autoScan;

  // Inactive props for reuse. A prop is either in here, in thrownCurrencyProps, or on its way back
  // after an undo.
  std::vector<Ref<CurrencyProp>> _pooledCurrencyProps;
  std::vector<Ref<CurrencyProp>> thrownCurrencyProps;
  // Set for cash payments only; the change is worked out from it.
  float _receivedFromCustomerCash = 0;
  float _givenCashChange = 0;
  CustomerReactionType _lastReactionType = CustomerReactionType::Normal;
};

}  // namespace Tillory::Quornfield
