// What the keys of the card terminal and the buttons of the cash tray do, and how an entry is judged.
#include <charconv>

#include "core/debugger.h"
#include "core/extensions.h"
#include "core/sound_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/checkout_maths.h"
#include "customers/checkout_panel.h"
#include "customers/customer.h"
#include "customers/prompt_bubble.h"
#include "engine/async/wait.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"

namespace Tillory::Quornfield {

void CheckoutPanel::PosKeyPressed(PosKeyType key) {
  // Mends keys typed on a hidden keypad rewriting the change counted on the tray, or judging a card not yet shown.
  if (!keypad.shown) return;
  SoundManager::Instance()->PlaySound(SoundType::POS_ButtonTap, hapticForce::Light);
  PosKeyOperation(key);
  // Comes last, so that the guide goes by the entry the key has just changed.
  FollowWithGuide();
}

void CheckoutPanel::PosKeyOperation(PosKeyType key) {
  const size_t point = display.find('.');
  const bool hasPoint = point != std::string::npos;
  switch (key) {
    case PosKeyType::Enter:
      return JudgeCard();
    case PosKeyType::Clear:
      return SetPOSDisplayString("0");
    case PosKeyType::BackSpace:
      // Deleting the only character gives 0, as an empty text would not parse as a number.
      return SetPOSDisplayString(display.size() > 1 ? display.substr(0, display.size() - 1) : "0");
    case PosKeyType::Point:
      if (!hasPoint) SetPOSDisplayString(display + '.');
      return;
    default:
      // With "12.5" the count from the point is 2 and another digit fits; with "12.50" it is 3 and
      // the digit is dropped.
      if (hasPoint && static_cast<int>(display.size() - point) > maxDecimalPlaces) return;
      // A lone 0 is replaced, so that a 5 does not read "05". The cast yields the digit because
      // Num0 to Num9 come first in the enum.
      SetPOSDisplayString((display == "0" ? "" : display) + std::to_string(static_cast<int>(key)));
  }
}

// Keeps the display and transactionValue in step and passes the text on to the counters. "12."
// parses as 12, so typing can go on past the point.
void CheckoutPanel::SetPOSDisplayString(std::string text) {
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    Debugger::LogError("Couldn't Fetch Value from string : " + text);
  } else if (std::ssize(Extensions::ToString_F2_InvariantCulture(value)) - 1 > maxDigits) {
    // The limit counts digits with two decimals included: "12345" would be 12345.00, seven digits
    // against six, so the last accepted amount is shown again, as "1234.00".
    text = Extensions::ToString_F2_InvariantCulture(transactionValue);
  } else {
    transactionValue = value;
  }
  display = std::move(text);
  displayedNumText->SetText(display);
  CashCounterManager::Instance()->SetCashCountersPOSDisplayText(display);
}

// Whole cents are compared, so "12.5" settles a bill of 12.50. A wrong amount leaves the keypad up
// with its entry, ready to be corrected.
void CheckoutPanel::JudgeCard() {
  if (ToCents(transactionValue) != ToCents(_billAmount)) return prompt->ShowPrompt("WrongPaymentValue");
  Accept(CustomerReactionType::Normal);
}

// Taps are ignored while UndoAll runs, as its loop would take back a piece thrown in the meantime.
void CheckoutPanel::CashPanelTapped(CurrencyPanelButtonType button) {
  // Mends tray keys pressed while the tray is away throwing change for a customer who pays by card.
  if (!tray.shown || _undoingCash) return;
  const SoundType money = IsCoin(button) ? SoundType::CurrencyCoinTap : SoundType::CurrencyNoteTap;
  SoundManager::Instance()->PlaySound(IsMoney(button) ? money : SoundType::Tap, hapticForce::Light);
  CashPanelButtonOperation(button);
  FollowWithGuide();
}

void CheckoutPanel::CashPanelButtonOperation(CurrencyPanelButtonType button) {
  switch (button) {
    case CurrencyPanelButtonType::Enter:
      return JudgeCash();
    case CurrencyPanelButtonType::Undo:
      return UserCounter()->UndoLastThrownCurrencyProp();
    case CurrencyPanelButtonType::Clear:
      // With an empty tray UndoAll would divide by zero.
      if (UserCounter()->ThrownCurrencyCount() > 0) StartRoutine(UndoAll());
      return;
    default:
      UserCounter()->ThrowCurrencyProp(button);
  }
}

Routine CheckoutPanel::UndoAll() {
  _undoingCash = true;
  // The pace is fixed before the count starts to fall. Five pieces in 0.5 seconds give 0.1 each;
  // the first goes at once, so the last follows after about 0.4.
  const float secondsEach = clearCashDuration / static_cast<float>(UserCounter()->ThrownCurrencyCount());
  UserCounter()->UndoLastThrownCurrencyProp();
  while (UserCounter()->ThrownCurrencyCount() > 0) {
    co_await Seconds(secondsEach);
    UserCounter()->UndoLastThrownCurrencyProp();
  }
  _undoingCash = false;
}

void CheckoutPanel::JudgeCash() {
  const float due = RoundToCents(_givenCashByCustomer - _billAmount);
  if (due < 0) Debugger::LogError("No payment needs to be returned to customer");
  switch (JudgeChange(transactionValue, due, maxExtraCashPerc)) {
    case ChangeVerdict::Exact:
      return Accept(CustomerReactionType::Normal);
    case ChangeVerdict::Extra: {
      // With 12.80 due and 15 on the tray this is 2.20.
      const float extra = RoundToCents(transactionValue - due);
      UIManager::Instance()->DeductCash(extra, CashSinkType::Customer, "Extra_Change", true);
      HapticsManager::Instance()->PlayHaptics(hapticForce::Medium);
      Accept(CustomerReactionType::Good);
      // Mends the reason for the deduction going unseen: the tray's closing would hide a prompt shown before it.
      return prompt->ShowPrompt("ExtraChangeGiven", Extensions::ToString_F2_InvariantCulture(extra));
    }
    case ChangeVerdict::TooHigh:
      HapticsManager::Instance()->PlayHaptics(hapticForce::Medium);
      prompt->ShowPrompt("ChangeTooHigh");
      break;
    case ChangeVerdict::TooLittle:
      prompt->ShowPrompt("NotEnoughChange");
      break;
  }
  // Reached only by the two refusals, as Exact and Extra return above. The tray stays up, so the
  // player can go on counting.
  UserCounter()->TriggerProcessingCustomerReaction(CustomerReactionType::Bad);
}

// Both drawers are told to close, and the one already away ignores it. On a card sale this sets
// transactionValue to 0, so the amount must be read before.
void CheckoutPanel::Accept(CustomerReactionType reaction) {
  UserCounter()->FirstCustomerInQueue()->isProcessed = true;
  ShowPOS(false);
  ShowCashPanel(false);
  UserCounter()->TriggerProcessingCustomerReaction(reaction);
}

}  // namespace Tillory::Quornfield
