// Cash, energy and the counters of progress.
#include "core/prefs.h"
#include "engine/ui/text.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/events_tracker.h"

namespace Tillory::Quornfield {
namespace {
using Parameter = EventParameters::value_type;

// Changes cash and energy through the HUD panel, then reports the change to ByteBrew through
// EventsTracker. The HUD call comes first because the event parameters read the balances from
// Prefs when they are built, and so should include the change. A change of zero still reaches the
// HUD but sends no event. Currency ids go out one above the enum value, so 0 is sent as 1. The
// progress counters skip the HUD and events and are added up in Prefs.
int CurrencyId(GameCurrencyType currency) { return static_cast<int>(currency) + 1; }
Parameter CurrencyName(GameCurrencyType currency) { return {"currencyName", LoweredName(currency)}; }
Parameter CashBalance() { return {"currencyBalanceCash", Prefs::UserCash_int()}; }
Parameter EnergyBalance() { return {"currencyBalanceEnergy", Prefs::UserEnergy()}; }
Parameter PlayTime() { return {"playtime", EventsTracker::Instance()->totalPlayTime}; }
Parameter PlayerLevel() { return {"level", Prefs::UserLevel()}; }

// The four events list the same closing parameters in four orders, which the reports expect.
void Report(std::string_view event, const EventParameters& parameters) {
  // Both currencies report through here, so the SDK that receives the events is chosen in this one
  // place.
  EventsTracker::Instance()->TrackEvent(event, parameters, SDKType::ByteBrew);
}
}  // namespace

void UIManager::AddCash(float value, CashSourceType source, bool logSourceEvent, bool playAnimation) {
  hudPanelManager->AddUpdate_CashCount(value, playAnimation);
  // With logSourceEvent false the cash is added silently, and the caller can report it through
  // LogCashSourceEvent.
  if (value != 0 && logSourceEvent) LogCashSourceEvent(value, source);
}

// Leaves the balance alone, so it suits cash that was added earlier without an event. It has no
// check for zero; AddCash makes that check before calling.
void UIManager::LogCashSourceEvent(float value, CashSourceType source) {
  constexpr auto kCash = GameCurrencyType::Cash;
  Report("transactionSource", {{"currencyGainedID", CurrencyId(kCash)},
                               CurrencyName(kCash),
                               {"currencySource", LoweredName(source)},
                               {"amount", value},
                               PlayTime(),
                               CashBalance(),
                               EnergyBalance(),
                               PlayerLevel()});
}

void UIManager::DeductCash(float value, CashSinkType sink, std::string_view itemName, bool playDeductionAnimation) {
  constexpr auto kCash = GameCurrencyType::Cash;
  // Callers pass the cost as a positive number and the sign is turned here: a value of 25 changes
  // the cash by -25, while the event reports an amount of 25.
  hudPanelManager->AddUpdate_CashCount(-value, playDeductionAnimation);
  if (value == 0) return;
  Report("transactionSink", {{"currencySpentID", CurrencyId(kCash)},
                             CurrencyName(kCash),
                             {"currencySink", LoweredName(sink)},
                             {"amount", value},
                             CashBalance(),
                             PlayTime(),
                             EnergyBalance(),
                             PlayerLevel(),
                             {"itemName", std::string(itemName)}});
}

void UIManager::AddEnergy(int value, EnergySourceType source) {
  constexpr auto kEnergy = GameCurrencyType::Energy;
  // Energy has no switch for the event as cash does, so a grant other than zero is reported.
  hudPanelManager->AddUpdate_UserEnergy(value);
  if (value == 0) return;
  Report("transactionSource", {{"currencyGainedID", CurrencyId(kEnergy)},
                               CurrencyName(kEnergy),
                               {"currencySource", LoweredName(source)},
                               {"amount", value},
                               CashBalance(),
                               PlayTime(),
                               EnergyBalance(),
                               PlayerLevel()});
}

void UIManager::DeductEnergy(int value, EnergySinkType sink, std::string_view itemName) {
  constexpr auto kEnergy = GameCurrencyType::Energy;
  // As with cash, the cost comes in positive and is negated only for the HUD.
  hudPanelManager->AddUpdate_UserEnergy(-value);
  if (value == 0) return;
  Report("transactionSink", {{"currencySpentID", CurrencyId(kEnergy)},
                             CurrencyName(kEnergy),
                             {"currencySink", LoweredName(sink)},
                             {"amount", value},
                             CashBalance(),
                             EnergyBalance(),
                             PlayTime(),
                             PlayerLevel(),
                             {"itemName", std::string(itemName)}});
}

// The count is an amount to add, not a new total. Once the XP is no longer 0, ShowCheckOutTutorial
// shows no more hands.
void UIManager::AddUpdate_UserXp(int count) { Prefs::SetUserXp(Prefs::Plus(Prefs::UserXp(), count)); }

void UIManager::AddUpdate_CustomerProcessCount(int count) {
  // The first processed customer also stops FollowCheckoutHands, which works only while this count
  // is 0.
  Prefs::SetCustomerProcessed(Prefs::Plus(Prefs::CustomerProcessed(), count));
}

void UIManager::AddUpdate_DayCount(int count) {
  // The sum is taken once, so the label and the saved day cannot differ. ResetDay adds 1 here for
  // each new day.
  const int day = Prefs::Plus(Prefs::DayCount(), count);
  clock.dayText->SetParameter("VALUE", day);
  Prefs::SetDayCount(day);
}

}  // namespace Tillory::Quornfield
