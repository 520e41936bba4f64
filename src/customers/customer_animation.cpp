/*
 * Turns a customer's doings into animator parameters, props in the hands and goods in the basket.
 * Changes of the main animation pass through SwitchToAnimation, which drops repeats and, while a
 * payment is held out, every request. Goods travel in two steps that share _currentPickingItems:
 * PickItemInHand brings them to the hand, then DropItemInBag hides them in the basket and starts
 * the gap before the next pick.
 */
#include "customers/customer.h"

#include "core/debugger.h"
#include "core/extensions.h"
#include "customers/customer_manager.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kWalkSpeed = 0.9f;
constexpr float kIntoHandSeconds = 0.2f;
}  // namespace

// Pick, Reaction and CashCollect return before MainState is set, so it keeps the number of the
// state before them, while _currentAnimationType moves on in every case.
void Customer::SwitchToAnimation(CustomerAnimationType type) {
  if (type == _currentAnimationType || presentingPayment) return;
  _currentAnimationType = type;
  using enum CustomerAnimationType;
  switch (type) {
    case Pick:
      _animator->ResetTrigger("PickBlend_Trigger");
      return _animator->SetTrigger("PickBlend_Trigger");
    case Reaction:
      return _animator->SetTrigger("ReactionBlend_Trigger");
    case CashCollect:
      return _animator->SetTrigger("CashCollect_Trigger");
    case Pay:
      _animator->SetTrigger("Pay_Trigger");
      break;
    case Walk:
      // Calls off a pick that was triggered but has not begun, so that it does not play in the
      // middle of the walk.
      _animator->ResetTrigger("PickBlend_Trigger");
      break;
    case Idle:
    case Waiting:
      break;
  }
  _animator->SetInt("MainState", static_cast<int>(type));
}

void Customer::SwitchToAnimation(CustomerReactionType reaction, bool justSetParams) {
  // Passing through Idle makes a second reaction in a row count as a change; otherwise it would be
  // dropped as a repeat. With justSetParams the customer stays in Idle.
  SwitchToAnimation(CustomerAnimationType::Idle);
  _animator->SetFloat("ReactionType", BlendValue(reaction));
  if (!justSetParams) SwitchToAnimation(CustomerAnimationType::Reaction);
}

void Customer::SetWalkType(CustomerWalkType type) {
  _animator->SetFloat("WalkSpeed", kWalkSpeed);
  _animator->SetBool("BasketDown", false);
  _animator->SetFloat("WalkType", BlendValue(type));
  // The stick goes only with the Simple walk; a pencil in the hand is left as it is.
  if (genderType == GenderType::Male && propInHand && propInHand.Get() == stickInHand.Get()) {
    TogglePropInHand(type == CustomerWalkType::Simple);
  }
}

void Customer::WaitingAnimSwitch(float blend) { _animator->SetFloat("WaitingType", blend); }
void Customer::SwitchWalkRandom(float blend) { _animator->SetFloat("WalkStyleType", blend); }
void Customer::EnableSmartPhoneProp(bool show) { smartPhoneInHand->SetActive(show); }

void Customer::TogglePropInHand(bool show) {
  if (propInHand) propInHand->SetActive(show);
}

void Customer::PayTheBill(PaymentMethod method) {
  paymentMethod = method;
  creditCardPropInHand->SetActive(method == PaymentMethod::Card);
  // Null for any other method, so the loop below then hides every cash prop.
  const Object* cash = method == PaymentMethod::Cash ? Extensions::GetRandomElement(randomCashPropsInHand) : nullptr;
  for (Object* prop : randomCashPropsInHand) prop->SetActive(prop == cash);
  SwitchToAnimation(CustomerAnimationType::Pay);
  // Raised only after the switch, since SwitchToAnimation would refuse Pay itself once this is
  // set.
  presentingPayment = true;
}

void Customer::PickItemInHand() {
  for (Object* unit : shopping._currentPickingItems) {
    unit->SetParent(handPoint);
    // An empty position is the hand point's own origin.
    Tween::LocalPosition(unit, {}, kIntoHandSeconds);
  }
}

void Customer::DropItemInBag() {
  goodInCartArt->SetActive(true);
  if (shopping._currentPickingItems.empty()) return Debugger::LogError("Current Picking Items are null");
  // The list is emptied before the units are stowed, so a second call finds nothing to stow again.
  for (Object* unit : std::exchange(shopping._currentPickingItems, {})) StowInBasket(unit);
  shopping._itemPickGapTimer = CustomerManager::Instance()->itemPickGapTime;
  shopping._pickingAnItem = false;
}

void Customer::StowInBasket(Object* unit) {
  // The move into the hand may still be running and would pull the unit off the position set
  // below.
  Tween::StopAll(unit);
  unit->SetActive(false);
  unit->SetParent(cartArt, false);
  unit->SetLocalPosition({});
}

void Customer::ResetProps() {
  for (Object* prop : {cartArt, bagInHand, goodInCartArt, smartPhoneInHand, pencilInHand, stickInHand}) {
    prop->SetActive(false);
  }
  HideMoney();
}

// Each cash prop is held on its own, so each is brought back to its size, as their common parent would be.
void Customer::HideMoney() {
  creditCardPropInHand->SetActive(false);
  for (Object* prop : randomCashPropsInHand) {
    prop->SetActive(false);
    prop->SetLocalScale(1.0f);
  }
}

void Customer::PutOnNewLook() {
  const CustomerLook look = CustomerManager::Instance()->looks.GetNewCustomerSkinTypeAndAnimator(genderType);
  _animator->SetController(look.animator);
  // DeactivateCustomer turns this index back into the type to release, so it must stay unchanged
  // until the customer is parked.
  selectedSkinIndex = static_cast<int>(look.type);
  ShowOnlySkin(selectedSkinIndex);
  propInHand = nullptr;
  if (look.type == CustomerSkinType::Special_B) propInHand = pencilInHand;
  if (look.type == CustomerSkinType::Special_E) propInHand = stickInHand;
  // Shows the stick at once, but leaves the pencil hidden until it is asked for.
  TogglePropInHand(look.type == CustomerSkinType::Special_E);
}

}  // namespace Tillory::Quornfield
