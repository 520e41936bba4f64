// The registry of cash counters: where to queue, where a cashier is wanted, and which one the player is at.
#pragma once

#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/cash_counter_type.h"

namespace Tillory::Quornfield {

class CashCounter;
class ShopLaptop;

class CashCounterManager : public AbstractSingleton<CashCounterManager> {
 public:
  Ref<CashCounter> userCounter;
  Ref<ShopLaptop> laptopTable;

  void AddCashCounter(CashCounter* counter);
  // In order of registration.
  const std::vector<Ref<CashCounter>>& CashCounters() const { return _cashCounters; }
  // The first of that kind, or null.
  CashCounter* FindMeCashCounter(CashCounterType type) const;

  // Of those with room, the one where fewest are standing; the newest wins a tie. Null when all are full.
  CashCounter* GetCashCounterForNextCustomer() const;
  int MaxCustomerCapacity() const;
  int MaxItemsPurchasingLimit() const;
  bool AnyCustomerInAnyCounterQueue() const;

  int maxHireableCashierCount() const;
  std::vector<CashCounter*> CountersWithoutCashier() const;
  // One of those at random, or null.
  CashCounter* CashCounterOnWhichCashierRequired() const;

  bool AnyCounterActivatedByUser() const { return userCounter.Get() != nullptr; }
  void CashCounterActivatedByUser(CashCounter* counter);
  void CashCounterDeactivatedByUser();

  void SetCashCountersCameFOV(float newVerticalFOV);
  void SetCashCountersPOSDisplayText(std::string_view text);
  void SetLevel(int level);

 private:
  void OnAwake() override;

  std::vector<Ref<CashCounter>> _cashCounters;
};

}  // namespace Tillory::Quornfield
