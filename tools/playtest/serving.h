// Working at a counter, by touch.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Playtest {

class Driver;

bool IsAtCounter();
// Walks to the counter and takes it over.
void TakeCounter(Driver& driver, Object* counter);
void LeaveCounter(Driver& driver);
// A counter without a cashier at which someone has laid out their goods, or null.
Object* CounterWithCustomer();

bool HasCustomerAtOwnCounter();
// Scanning has begun, so the player cannot leave.
bool IsInMidSale();

// The steps of one sale. Scanning first waits for a customer.
void ScanGoods(Driver& driver);
void TakePayment(Driver& driver);
// Types the bill on the keypad, or counts what is still owed onto the tray, without confirming. Either can be made
// wrong on purpose by `surplus` dollars.
void TypeBill(Driver& driver, float surplus = 0);
void CountOutChange(Driver& driver, float surplus = 0);

// All of them, from wherever the sale stands, until it is booked. The player must be at a counter.
void ServeCustomer(Driver& driver);

}  // namespace Tillory::Playtest
