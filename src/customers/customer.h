// One shopper: walks past or comes in, takes goods off the racks, queues, pays and leaves.
#pragma once

#include <vector>

#include "customers/customer_data.h"
#include "customers/walking_agent.h"

namespace Tillory::Quornfield {

class CashCounter;
class RackProduction;
class ShelfProduct;

// A unit that has left its shelf's count but is not in the basket yet.
struct ExploredRackItem {
  int shelfIndex = 0;
  Ref<Object> itemTrans;
  float price = 0;
  ItemType itemType{};
};

class Customer : public WalkingAgent {
 public:
  // Parts of the model.
  Ref<Object> cartArt;
  Ref<Object> bagInHand;
  Ref<Object> goodInCartArt;
  Ref<Object> handPoint;
  Ref<Object> creditCardPropInHand;
  Ref<Object> smartPhoneInHand;
  Ref<Object> pencilInHand;
  Ref<Object> stickInHand;
  std::vector<Ref<Object>> randomCashPropsInHand;

  // The visit.
  CustomerState currentState = CustomerState::JustInitialized;
  Ref<CashCounter> cashCounter;
  std::vector<PurchasedItem> purchasedItems;
  PaymentMethod paymentMethod = PaymentMethod::Cash;
  bool presentingPayment = false;
  // The payment was accepted and the booking is pending.
  bool isProcessed = false;
  int selectedSkinIndex = 0;
  int assignedRoadPointsIndex = 0;

  // The queue and skin indexes are not used: the look comes from the manager.
  void Initialize(const AiRoadPointsDataSet& roadPointsDataSet, int queueIndex, int skinIndex,
                  int roadPointDataSetIndex);
  void BeBuyerImmediately();
  void LeaveTheShop();
  void GoToEndPoint();
  void DiscardGoods();
  void PayTheBill(PaymentMethod method);
  bool ItemsCompleted() const;
  // The basket, and what is reserved on the present rack.
  std::vector<PurchasedItem> UnitsTaken() const;

  // Saving.
  CustomerStateData StateData() const;
  void ReInitialize(const AiRoadPointsDataSet& roadPointsDataSet, int roadPointDataSetIndex,
                    const CustomerStateData& customerStateData);

  // Animation.
  void SwitchToAnimation(CustomerAnimationType type);
  void SwitchToAnimation(CustomerReactionType reaction, bool justSetParams);
  void SetWalkType(CustomerWalkType type);
  void PickItemInHand();
  void DropItemInBag();
  void WaitingAnimSwitch(float blend);
  void SwitchWalkRandom(float blend);
  void TogglePropInHand(bool show);
  void EnableSmartPhoneProp(bool show);

 private:
  void Update() override;
  void OnNewDestination() override { SwitchToAnimation(CustomerAnimationType::Walk); }

  void BeginVisit(const AiRoadPointsDataSet& route, int routeIndex, Vec3 position, Quat rotation);
  void TakeNextDecision();
  void SetOff();
  void DecideAtShopPoint();
  void Enter();
  void HeadForCounter();
  void ArriveAtTill();
  void AddToWaitingCustomers();
  void LeaveWaitingCount();
  void Snap();

  void InitiatePurchasingDecision();
  void MoveToNextRack();
  bool BeginNextRoundIfDue();
  void ExploreCurrentRack();
  void ReserveFrom(ShelfProduct* shelf);
  void PickCurrentRackItem();
  void FinishRack();
  void CheckOut();
  void OnRackDeleted();

  void ResetProps();
  void HideMoney();
  void PutOnNewLook();
  void StowInBasket(Object* unit);

  // All that is forgotten between two visits.
  struct Shopping {
    std::vector<Ref<RackProduction>> _availableRacks;
    Ref<RackProduction> _currentRack;
    std::vector<ItemType> _itemTypesPurchased;
    std::vector<ExploredRackItem> _currentRackExploredItems;
    std::vector<Ref<Object>> _currentPickingItems;
    int _itemCountToBuy = 0;
    int _storeRound = 0;
    int _visitedRacks = 0;
    int _idleExploredRacks = 0;
    float _itemPickGapTimer = 0;
    bool _pickingAnItem = false;
    bool _addedToWaitingCustomers = false;
    bool _isInShop = false;
  };

  Shopping shopping;
  AiRoadPointsDataSet _roadPointsDataSet;
  CustomerType _customerType = CustomerType::IdleStroller;
  CustomerAnimationType _currentAnimationType = CustomerAnimationType::Idle;
  Ref<Object> propInHand;
};

}  // namespace Tillory::Quornfield
