// The coins and notes that the player counts onto a counter as change.
#include "customers/cash_counter.h"
#include "customers/checkout_maths.h"
#include "customers/checkout_panel.h"
#include "customers/currency_prop.h"
#include "engine/base/random.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kThrowSpeed = 6;
constexpr float kThrowHeight = 0.3f;
constexpr float kCoinScatter = 0.05f;
constexpr float kNoteScatter = 0.005f;
constexpr float kYawScatter = 50;
// Height added per prop, so that they pile up instead of lying in one plane.
constexpr float kPropThickness = 0.002f;

float Scatter(float most) { return Random::Range(-most, most); }
}  // namespace

// 20 received on a bill of 13.40 leaves 6.60 to give; exact cash leaves 0.
float CashCounter::CashChangeToBeGiven() const { return RoundToCents(_receivedFromCustomerCash - _totalBillAmount); }

// Mends the tray guide pointing at Undo for a fraction of a cent that sums of coins leave in the entry.
void CashCounter::SetGivenCashChange(float amount) {
  // The field, the panel's transactionValue and the screen are changed together here, so that they
  // agree.
  _givenCashChange = RoundToCents(amount);
  CheckoutPanel::Instance()->transactionValue = _givenCashChange;
  screen.ShowGivenChange(_givenCashChange, CashChangeToBeGiven());
}

void CashCounter::ThrowCurrencyProp(CurrencyPanelButtonType type) {
  SetGivenCashChange(_givenCashChange + CashValue(type));
  CurrencyProp* prop = thrownCurrencyProps.emplace_back(TakeCurrencyProp());
  prop->SetValue(type);
  prop->Owner()->SetPose(currencyThrowStartPoint->Position(), currencyThrowStartPoint->Rotation());

  const float spread = IsCoin(type) ? kCoinScatter : kNoteScatter;
  // The prop is already in the list and counts itself: the first lands 0.002 above the end point,
  // the third 0.006.
  const Vec3 offset{Scatter(spread), kPropThickness * static_cast<float>(ThrownCurrencyCount()), Scatter(spread)};
  const Flight::Pose landing{currencyThrowEndPoint->Position() + offset,
                             AngleAxis(Scatter(kYawScatter), kUp) * currencyThrowEndPoint->Rotation()};
  prop->MoveTo(Flight::To(landing, kThrowSpeed, kThrowHeight));
}

void CashCounter::UndoLastThrownCurrencyProp() {
  if (thrownCurrencyProps.empty()) return;
  CurrencyProp* prop = thrownCurrencyProps.back();
  // Off the list before it flies, so that another undo or RemoveCash cannot take it too and park
  // it twice.
  thrownCurrencyProps.pop_back();
  SetGivenCashChange(_givenCashChange - CashValue(prop->currencyType));
  prop->MoveTo(Flight::To(currencyThrowStartPoint, kThrowSpeed, kThrowHeight),
               [this, prop] { ParkCurrencyProp(prop); });
}

void CashCounter::RemoveCash() {
  // Leaves _givenCashChange alone; ActivatePanel sets that to 0 when the next cash payment opens.
  for (CurrencyProp* prop : std::exchange(thrownCurrencyProps, {})) ParkCurrencyProp(prop);
}

CurrencyProp* CashCounter::TakeCurrencyProp() {
  if (_pooledCurrencyProps.empty()) {
    return Instantiate(currencyPropPfb, pooledCurrencyPropsContainer)->Get<CurrencyProp>();
  }
  CurrencyProp* prop = _pooledCurrencyProps.back();
  _pooledCurrencyProps.pop_back();
  // Parking switched the prop off. It still has its old value and pose, which ThrowCurrencyProp
  // replaces.
  prop->Owner()->SetActive(true);
  return prop;
}

void CashCounter::ParkCurrencyProp(CurrencyProp* prop) {
  prop->Owner()->SetActive(false);
  _pooledCurrencyProps.emplace_back(prop);
}

}  // namespace Tillory::Quornfield
