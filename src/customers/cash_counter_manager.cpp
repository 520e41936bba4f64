/*
 * Keeps one list of counters, found among its children on waking or added later, and answers by
 * walking through it. A new customer is sent by room and by how few are waiting, a cashier to a
 * counter that can have one and has none. While the player is at one counter, the others have
 * their items deactivated, until leaving activates them all again. Field of view, display text and
 * level are passed on to every counter in the list.
 */
#include "customers/cash_counter_manager.h"

#include <algorithm>

#include "core/extensions.h"
#include "customers/cash_counter.h"
#include "engine/render/virtual_camera.h"
#include "store/shop_laptop.h"

namespace Tillory::Quornfield {

void CashCounterManager::OnAwake() {
  for (CashCounter* counter : Owner()->GetAllInChildren<CashCounter>()) AddCashCounter(counter);
}

void CashCounterManager::AddCashCounter(CashCounter* counter) {
  // A counter listed twice would have its capacity counted twice.
  if (std::ranges::count(_cashCounters, counter, &Ref<CashCounter>::Get) > 0) return;
  _cashCounters.emplace_back(counter);
  counter->Owner()->SetParent(Owner());
  // Mends a counter placed after start-up ignoring the field of view the player chose for the others.
  if (const auto* first = _cashCounters.front()->VirtualCamera()) {
    counter->VirtualCamera()->fieldOfView = first->fieldOfView;
  }
}

CashCounter* CashCounterManager::FindMeCashCounter(CashCounterType type) const {
  for (CashCounter* counter : _cashCounters) {
    if (counter->cashCounterType == type) return counter;
  }
  return nullptr;
}

CashCounter* CashCounterManager::GetCashCounterForNextCustomer() const {
  CashCounter* best = nullptr;
  for (CashCounter* counter : _cashCounters) {
    // Because of the <=, waiting counts of 2, 1 and 1 pick the third. Customers still walking to
    // their place are not in these counts, but they do take up room in CanHaveCustomer.
    if (counter->CanHaveCustomer() && (!best || counter->waitingCustomers <= best->waitingCustomers)) best = counter;
  }
  return best;
}

int CashCounterManager::MaxCustomerCapacity() const {
  int capacity = 0;
  for (const CashCounter* counter : _cashCounters) capacity += counter->MaxCustomerCapacity;
  return capacity;
}

// The first counter speaks for all of them, so at least one must be registered.
int CashCounterManager::MaxItemsPurchasingLimit() const { return _cashCounters.at(0)->MaxItemsPurchasingLimit(); }

bool CashCounterManager::AnyCustomerInAnyCounterQueue() const {
  return std::ranges::any_of(_cashCounters, [](const CashCounter* counter) { return counter->HasCustomersInQueue(); });
}

int CashCounterManager::maxHireableCashierCount() const {
  // Includes counters that already have a cashier, unlike CountersWithoutCashier.
  return static_cast<int>(
      std::ranges::count_if(_cashCounters, [](const CashCounter* counter) { return counter->canHaveCashier; }));
}

std::vector<CashCounter*> CashCounterManager::CountersWithoutCashier() const {
  std::vector<CashCounter*> counters;
  for (CashCounter* counter : _cashCounters) {
    if (counter->canHaveCashier && !counter->hasCashier) counters.push_back(counter);
  }
  return counters;
}

CashCounter* CashCounterManager::CashCounterOnWhichCashierRequired() const {
  return Extensions::GetRandomElement(CountersWithoutCashier());
}

void CashCounterManager::CashCounterActivatedByUser(CashCounter* counter) {
  userCounter = counter;
  // The player's own counter is switched on in the same pass, which also covers a change from one
  // counter to another.
  for (CashCounter* each : _cashCounters) each->SetActivateItems(each == counter);
}

void CashCounterManager::CashCounterDeactivatedByUser() {
  userCounter = nullptr;
  for (CashCounter* counter : _cashCounters) counter->SetActivateItems(true);
}

void CashCounterManager::SetCashCountersCameFOV(float newVerticalFOV) {
  for (const CashCounter* counter : _cashCounters) counter->VirtualCamera()->fieldOfView = newVerticalFOV;
}

void CashCounterManager::SetCashCountersPOSDisplayText(std::string_view text) {
  for (const CashCounter* counter : _cashCounters) counter->screen.SetCounterPOSDisplayText(text);
}

void CashCounterManager::SetLevel(int level) {
  for (CashCounter* counter : _cashCounters) counter->SetLevel(level);
  if (laptopTable) laptopTable->SetLevel(level);
}

}  // namespace Tillory::Quornfield
