// The sums of the checkout. Amounts are dollars, and are compared as whole cents.
#pragma once

#include <string>
#include <string_view>

#include "customers/checkout_types.h"

namespace Tillory::Quornfield {

int ToCents(float dollars);
float RoundToCents(float dollars);
// "$12.50"
std::string DollarText(float dollars);
// Throws for a button that is no coin or note.
float CashValue(CurrencyPanelButtonType type);

// What a customer hands over who has not got the exact amount: the largest notes, and one piece that covers the rest.
float DetermineCashFromCustomer(float bill);

enum class ChangeVerdict { TooLittle, Exact, Extra, TooHigh };
ChangeVerdict JudgeChange(float given, float due, int maxExtraCashPerc);

// What the guide points at on the tray, and on the keypad.
CurrencyPanelButtonType NextBestMove(float changeOwed, int propsOnTray);
PosKeyType NextPosGuide(std::string_view display, float bill);

}  // namespace Tillory::Quornfield
