// Sends customers down the street, knows who is in the shop, and keeps those across a restart.
#pragma once

#include <vector>

#include "core/abstract_singleton.h"
#include "customers/abst_ai_management.h"
#include "customers/agent_pool.h"
#include "customers/customer_data.h"
#include "customers/customer_looks.h"

namespace Tillory::Quornfield {

class CashCounter;
class Customer;

class CustomerManager : public AbstractSingleton<CustomerManager, Abst_AI_Management> {
 public:
  // Set by the tutorial.
  bool canSpawnCustomer = false;
  bool PickConstantItemCount = false;

  // Tuning.
  float buyerGap = 0;
  BinomialProbability strollersToBuyerProbability;
  BinomialProbability cashToCardPaymentProbability;
  BinomialProbability exceededToExactCashProbability;
  int userXpPerCustomer = 10;
  int maxIdleExploringRacks = 4;
  float itemPickGapTime = 0;
  // How many units of one product to take; a number that is repeated is likelier.
  std::vector<int> sameItemSetsWithProb;

  // The world.
  CustomerLooks looks;
  Template maleCustomerPfb;
  Template femaleCustomerPfb;
  Ref<Object> splashScreenSpawnPointsContainer;
  Ref<Object> customerRespawnPoint;
  std::vector<AiRoadPointsDataSet> buyerAiRoadPointsDataSets;
  std::vector<AiRoadPointsDataSet> strollersAiRoadPointsDataSet;

  void SpawnIfNeeded();
  // The first customer on the way to the shop is let in at once.
  void SendCustomerImmediately();
  void AllExitTheShop();

  bool NeedBuyers() const;
  void GoInShop(Customer* customer);
  void LeaveShop(Customer* customer);
  void DeactivateCustomer(Customer* customer);

  bool HasCustomersInShop() const { return !_customersInShop.empty(); }
  const std::vector<Ref<Customer>>& CustomersInShop() const { return _customersInShop; }
  // Everyone who is not parked, indoors and out.
  const std::vector<Ref<Customer>>& ActiveCustomers() const { return activeCustomers; }
  // The first one who is being served, or null.
  Customer* firstCustomer() const;

  PaymentMethod PickPaymentMethod() const;
  PaymentMethod PickPaymentMethodForTutorial() const;
  bool IsExactReceivingCashValueType() const { return exceededToExactCashProbability.IsSecondCaseTrue(); }

  void SaveCustomerStateData();
  // The records of the last save, or of the customers brought back.
  std::vector<CustomerStateData> customerStateDatas;
  static int GetQueuePointIndex(const CashCounter* counter, const Object* point);

  // For development.
  using Abst_AI_Management::GetSkinIndex;
  static int GetSkinIndex(const Object* skinContainer);
  int GetRoadPointIndex(const Object* spawnPoint) const;
  void Test();

 private:
  void OnAwake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void SpawnTimerCompleted() override { SpawnIfNeeded(); }

  Customer* TakeCustomer(GenderType gender);
  AiRoadPointsDataSet NextRoute();
  Routine RestoreCustomers();
  CustomerStateData Restore(CustomerStateData record);
  const Template& Recipe(GenderType gender) const;
  void WriteCustomers(const CustomerData& data) const;

  AgentPool<Customer> pool;
  std::vector<Ref<Customer>> activeCustomers;
  std::vector<Ref<Customer>> _customersInShop;
  size_t _strollerPointDataIndex = 0;
  size_t _buyerPointDataIndex = 0;
  size_t _splashScreenPointIndex = 0;
  int tempRoadPoint = 0;
  float _buyerTimer = 0;
  // Mends customers lost when a pause writes the file over them before they have come back.
  bool restoreFinished = false;
};

}  // namespace Tillory::Quornfield
