/*
 * Works out what a customer hands over, how given change is judged and which button the guide
 * should mark next. Sums of money are compared in cents, so a float that is a hair off cannot
 * upset them; the keypad guide instead compares the typed text with the bill written out. Nothing
 * here keeps state, so callers pass in the tray or the display as it stands.
 */
#include "customers/checkout_maths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/extensions.h"

namespace Tillory::Quornfield {
namespace {
constexpr int kCentsInDollar = 100;
// This much extra change is always taken for a tip, whatever is due.
constexpr int kToleranceCents = 10 * kCentsInDollar;
// With more on the tray, starting again is quicker than taking pieces back.
constexpr int kMostPropsToUndo = 3;

float FromCents(int cents) { return static_cast<float>(cents) / kCentsInDollar; }

PosKeyType CharacterToPosKeyType(char character) {
  if (character == '.') return PosKeyType::Point;
  if (character < '0' || character > '9') throw std::out_of_range("character");
  return static_cast<PosKeyType>(character - '0');
}

PosKeyType GetNextPosDigitGuide(std::string_view display, std::string_view stringToEnter) {
  if (display == stringToEnter) return PosKeyType::Enter;
  // A lone 0 stands for an empty display and gives way to the first digit: for "12.5" the guide
  // asks for 1. For "0.5" that 0 already counts, so the point comes next.
  const bool blank = display == "0" && !stringToEnter.starts_with('0');
  return CharacterToPosKeyType(stringToEnter[blank ? 0 : display.size()]);
}
}  // namespace

// Rounds, since cutting would lose a cent: 0.29f times 100 is just under 29.
int ToCents(float dollars) { return static_cast<int>(std::lround(static_cast<double>(dollars) * kCentsInDollar)); }
float RoundToCents(float dollars) { return FromCents(ToCents(dollars)); }
std::string DollarText(float dollars) { return "$" + Extensions::ToString_F2_InvariantCulture(dollars); }
float CashValue(CurrencyPanelButtonType type) { return kDenominations.at(static_cast<size_t>(type)); }

float DetermineCashFromCustomer(float bill) {
  const int owed = ToCents(bill);
  const int largest = ToCents(kDenominations.back());
  const int inLargest = owed > largest ? owed / largest * largest : 0;
  if (inLargest == owed) return FromCents(owed);

  std::vector<int> candidates;
  // A bill of 112 leaves 12 beyond two fifties, so the customer gives 120 or 150. The rest is
  // never more than the largest note, so there is a candidate to pick.
  for (float value : kDenominations) {
    if (ToCents(value) >= owed - inLargest) candidates.push_back(ToCents(value));
  }
  return FromCents(inLargest + Random::Pick(candidates));
}

ChangeVerdict JudgeChange(float given, float due, int maxExtraCashPerc) {
  const int givenCents = ToCents(given);
  const int dueCents = ToCents(due);
  if (givenCents < dueCents) return ChangeVerdict::TooLittle;
  if (givenCents == dueCents) return ChangeVerdict::Exact;
  // At 120 percent, 12.80 due allows 15.36 plus the 10 dollars, so up to 25.36 passes as Extra.
  const int mostCents = dueCents * maxExtraCashPerc / 100 + kToleranceCents;
  return givenCents <= mostCents ? ChangeVerdict::Extra : ChangeVerdict::TooHigh;
}

CurrencyPanelButtonType NextBestMove(float changeOwed, int propsOnTray) {
  const int owed = ToCents(changeOwed);
  if (owed < 0) return propsOnTray > kMostPropsToUndo ? CurrencyPanelButtonType::Clear : CurrencyPanelButtonType::Undo;
  for (int i = kDenominationCount - 1; i >= 0; --i) {
    if (ToCents(kDenominations[i]) <= owed) return static_cast<CurrencyPanelButtonType>(i);
  }
  return CurrencyPanelButtonType::Enter;
}

PosKeyType NextPosGuide(std::string_view display, float bill) {
  const std::string target = fmt::format("{:.7g}", bill);
  if (display == "0" || target.starts_with(display)) return GetNextPosDigitGuide(display, target);
  if (display.size() > target.size() || display.back() == target[display.size() - 1]) return PosKeyType::BackSpace;

  const auto right = static_cast<size_t>(std::ranges::mismatch(display, target).in1 - display.begin());
  // Deletions back to the first wrong character plus the keys still to type. For "12.5", "13"
  // costs 1 + 3 = 4 and is mended, while "34" costs 2 + 4 = 6 and is cleared.
  const size_t pressesToMend = (display.size() - right) + (target.size() - right);
  return pressesToMend > target.size() ? PosKeyType::Clear : PosKeyType::BackSpace;
}

}  // namespace Tillory::Quornfield
