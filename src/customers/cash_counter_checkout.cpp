// Serving the first customer of a queue: laying out, scanning, taking the payment and booking the sale.
#include "core/debugger.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "customers/cash_counter.h"
#include "customers/cashier_manager.h"
#include "customers/checkout_maths.h"
#include "customers/checkout_panel.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/intractable_checkout_item.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/tween/tween.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {
// The player's and the cashier's bookings share this name, so one CancelInvoke reaches whichever
// is pending.
constexpr char kBooking[] = "ProcessCustomer";
constexpr float kPropSeconds = 0.3f;
constexpr float kPlacingSoundDelay = 0.5f;
constexpr float kCardSpeed = 1;
constexpr float kCardHeight = 0.3f;
constexpr float kThanksDelay = 0.5f;
constexpr float kCollectChangeDelay = 0.35f;
constexpr float kBookingDelay = 1.5f;
constexpr float kTakeBagDelay = 0.5f;
constexpr float kCashierStartDelay = 1.5f;
constexpr float kCashierRetrySeconds = 1;
constexpr float kCashierBookingDelay = 1;

void PlaySound(SoundType sound) { SoundManager::Instance()->PlaySound(sound, hapticForce::Light); }

void ShrinkAway(Object* prop) {
  // The prop stays at scale 0 after it is switched off, so whoever shows it again must restore the
  // scale, as PaymentReceived does for cardTrans.
  Tween::Scale(prop, 0.0f, kPropSeconds).OnComplete(prop, [prop] { prop->SetActive(false); });
}
}  // namespace

void CashCounter::ReadyToBeProcessed() {
  SetBagVisibility(true);
  GenerateInteractionItems();
  FirstCustomerInQueue()->cartArt->SetActive(false);
  // This sets the bill to 0, so it has to come before the first scan of the new customer.
  ActivatePanel(PanelType::ScannedDetails);
  processingCustomer = true;
  if (hasCashier) {
    Invoke(kCashierStartDelay, [this] { CashierCheckout(); });
  } else if (!_isActivatedByUser) {
    PlaySound(SoundType::CheckoutAlert);
  }
}

void CashCounter::GenerateInteractionItems() {
  Log::Info("CustomerSaving GenerateInteractionItems");
  const std::vector<PurchasedItem>& units = FirstCustomerInQueue()->purchasedItems;
  for (int i = 0; i < std::ssize(units); ++i) {
    auto* item = units[i].tempTransform->Add<IntractableCheckoutItem>();
    // The index ties the item to its entry in purchasedItems and to its place on the counter, so
    // there must be at least as many item points as units.
    item->Initialize(i, itemPointsContainer->Child(i), this);
    _generatedIntractableItems.emplace_back(item);
  }
  Invoke(kPlacingSoundDelay, [this] { PlayItemPlacingSound(); });
}

void CashCounter::PlayItemPlacingSound() { PlaySound(SoundType::Items_Placed_Counter); }

void CashCounter::PlayReactionSoundAndHaptics() {
  SoundManager::Instance()->PlayCustomerReactionSound(FirstCustomerInQueue()->genderType, _lastReactionType);
  HapticsManager::Instance()->PlayHaptics(hapticForce::Light);
}

Object* CashCounter::firstItem() const { return hasItems() ? _generatedIntractableItems.front()->Owner() : nullptr; }

bool CashCounter::MayScan(bool byUserTap) const {
  // With a cashier only scans that do not come from a tap pass, and the checks below do not apply.
  if (hasCashier) return !byUserTap;
  if (!_isActivatedByUser || HUDPanelManager::Instance()->fullScreenUIVisible) return false;
  // Between two customers is the moment for an ad, which swallows the tap.
  return currentCustomerScannedItemsCount > 0 || !AdsCaller::Instance()->NeedToPlayInterstitial(true);
}

void CashCounter::ScanItem(IntractableCheckoutItem* item, bool byUserTap) {
  // Mends a bill that counts an item twice when it is tapped again in flight, or one lying on another counter.
  if (item->CheckedOut() || item->cashCounter.Get() != this || !MayScan(byUserTap)) return;
  canLeave = false;
  std::erase(_generatedIntractableItems, item);
  // Mends a cashier's scan hiding the leave button of a player at another counter, who then cannot leave.
  if (_isActivatedByUser) {
    CheckoutPanel::Instance()->SetShowLeaveButton(false);
    PlaySound(SoundType::ItemScan);
  }

  const std::vector<PurchasedItem>& units = FirstCustomerInQueue()->purchasedItems;
  const PurchasedItem& unit = units.at(item->index);
  SetTotalBillAmount(_totalBillAmount + unit.price);
  screen.ShowScannedItem(unit.itemType, unit.price);
  item->CheckOutMove(bagArt, itemCurveSpeed, itemCurveHeight);
  // With three units, the third scan raises the count to 3 and moves on to the payment.
  if (++currentCustomerScannedItemsCount == std::ssize(units)) AskForPayment();
}

void CashCounter::AskForPayment() {
  // A cashier's sale has no payment or reaction step; it is booked one second after the last scan.
  if (hasCashier) return Invoke(kBooking, kCashierBookingDelay, [this] { ProcessCustomer(); });
  if (Preferences::GetInt("SelectCash") == 0) UIManager::Instance()->ShowCheckOutTutorial(false);
  const CustomerManager* customers = CustomerManager::Instance();
  const bool learning = AlertSystem::Instance()->IsActive(AlertName::Complete2Checkouts);
  FirstCustomerInQueue()->PayTheBill(learning ? customers->PickPaymentMethodForTutorial()
                                              : customers->PickPaymentMethod());
}

void CashCounter::PaymentReceived(Object* paymentProp) {
  Customer* customer = FirstCustomerInQueue();
  // From here on CashCardInteraction ignores further taps on the prop.
  customer->presentingPayment = false;
  customer->SwitchToAnimation(CustomerAnimationType::Idle);

  if (customer->paymentMethod == PaymentMethod::Cash) {
    ShrinkAway(paymentProp);
    const bool exact = CustomerManager::Instance()->IsExactReceivingCashValueType();
    // Must be set before the cash panel is activated, which works out the change from it. Exact
    // cash makes that change 0.
    _receivedFromCustomerCash = exact ? _totalBillAmount : DetermineCashFromCustomer(_totalBillAmount);
    CheckoutPanel::Instance()->ShowUI(PaymentMethod::Cash, _totalBillAmount, _receivedFromCustomerCash);
    return ActivatePanel(PanelType::CashPayment);
  }
  cardTrans->SetActive(true);
  cardTrans->SetLocalScale(1.0f);
  // The counter's card takes the pose of the customer's before that one is hidden, so the swap
  // does not show and the flight starts from the same spot.
  cardTrans->SetPose(paymentProp->Position(), paymentProp->Rotation());
  paymentProp->SetActive(false);
  CheckoutPanel::Instance()->ShowUI(PaymentMethod::Card, _totalBillAmount, 0);
  StartRoutine(Fly(cardTrans, Flight::To(cardEndPointTrans, kCardSpeed, kCardHeight)));
  ActivatePanel(PanelType::CardPayment);
}

void CashCounter::TriggerProcessingCustomerReaction(CustomerReactionType reaction) {
  Customer* customer = FirstCustomerInQueue();
  _lastReactionType = reaction;
  const bool accepted = reaction != CustomerReactionType::Bad;
  // With no coins or notes on the counter there is nothing to pick up, and the reaction sounds at
  // once.
  const bool collectsChange = accepted && !thrownCurrencyProps.empty();
  customer->SwitchToAnimation(reaction, collectsChange);
  if (collectsChange) {
    customer->SwitchToAnimation(CustomerAnimationType::CashCollect);
    Invoke(kThanksDelay, [this] { PlayReactionSoundAndHaptics(); });
    // The money goes after 0.35 seconds and the thanks sound after 0.5, both before the booking at
    // 1.5. The sound looks up the first in the queue, who would be somebody else after the
    // booking.
    Invoke(kCollectChangeDelay, [this] { RemoveCash(); });
  } else {
    PlayReactionSoundAndHaptics();
  }
  // A bad reaction schedules nothing, so the customer stays at the head with the sale still open.
  if (accepted) Invoke(kBooking, kBookingDelay, [this] { ProcessCustomer(); });
}

void CashCounter::CancelInvokeOfProcessCustomer() { CancelInvoke(kBooking); }

void CashCounter::ProcessCustomer() {
  Customer* customer = FirstCustomerInQueue();
  if (!customer) return Debugger::LogError("No Customer To Process");
  // A head who is not being served yet is not booked; RefreshQueue only marks them as next and
  // sends the queue to its places.
  if (customer->currentState != CustomerState::BeingProcessed) return RefreshQueue();

  if (cardTrans->ActiveSelf()) ShrinkAway(cardTrans);
  // Has to come before ActivatePanel, which sets the bill to 0 for the next customer; the other
  // way round, the sale would be booked as 0.
  BookSale();
  ActivatePanel(PanelType::ScannedDetails);
  SendOff(customer);
  SetBagVisibility(false);
  RemoveCash();
  currentCustomerScannedItemsCount = 0;

  AlertSystem::Instance()->OnCustomerProcessed();
  if (_isActivatedByUser && AdsCaller::Instance()->CustomerProcessed()) RackManager::Instance()->SaveRack(true, false);
  canLeave = true;
  processingCustomer = false;
  // The sale is already booked at this point; only the countdown is skipped, so that the count
  // stays at 0.
  if (waitingCustomers == 0) return Debugger::LogLogicalGlitch("Waiting customers can't be negative");
  --waitingCustomers;
}

void CashCounter::BookSale() const {
  Prefs::SetInDayCustomerIncome(Prefs::InDayCustomerIncome() + _totalBillAmount);
  Prefs::SetInDayServedCustomerCount(Prefs::Plus(Prefs::InDayServedCustomerCount(), 1));
  UIManager* ui = UIManager::Instance();
  ui->AddCash(_totalBillAmount, CashSourceType::Customers, false, true);
  ui->AddUpdate_UserXp(CustomerManager::Instance()->userXpPerCustomer);
  ui->AddUpdate_CustomerProcessCount(1);
}

void CashCounter::SendOff(Customer* customer) {
  // Mends goods left lying on the counter by a booking that skips the scan, where the next customer's bill finds them.
  for (IntractableCheckoutItem* item : std::exchange(_generatedIntractableItems, {})) {
    item->CheckOutMove(bagArt, itemCurveSpeed, itemCurveHeight);
  }
  customer->presentingPayment = false;
  customer->SetWalkType(CustomerWalkType::WithBag);
  customer->LeaveTheShop();
  customer->bagInHand->SetActive(true);
  // Active but at scale 0, the bag stays unseen through the half second of delay and then grows.
  customer->bagInHand->SetLocalScale(0.0f);
  Tween::Scale(customer->bagInHand, 1.0f, kPropSeconds).WithDelay(kTakeBagDelay);
  // Comes last because it makes the next customer the head and moves the others up.
  Dequeue(customer);
}

void CashCounter::CashierCheckout() {
  // Mends a retry that never ends once the cashier has gone, and two scans running at once.
  if (!hasCashier) return;
  // A cashier who is assigned but not working yet is asked again every second.
  if (!cashierIsWorking) return Invoke(kCashierRetrySeconds, [this] { CashierCheckout(); });
  autoScan.Stop();
  autoScan = StartRoutine(AutoItemsScan());
}

Routine CashCounter::AutoItemsScan() {
  if (!hasItems()) co_return;
  const auto units = static_cast<float>(FirstCustomerInQueue()->purchasedItems.size());
  // The time is shared among the units: 6 seconds for 4 units make 1.5 each. As goods on the
  // counter come from purchasedItems, the check above also keeps the divisor from being 0.
  const float secondsEach = CashierManager::Instance()->customerProcessingTime / units;
  while (true) {
    // The first scan comes without a wait, so 4 units at 1.5 seconds are done after 4.5. An item
    // that ScanItem refuses stays in the list and is tried again after the wait.
    ScanItem(_generatedIntractableItems.back(), false);
    if (!hasItems()) co_return;
    co_await Seconds(secondsEach);
  }
}

// Does more than switch the display: ScannedDetails also clears the bill, and CashPayment clears
// the change given so far.
void CashCounter::ActivatePanel(PanelType panelType) {
  screen.ShowOnly(panelType);
  switch (panelType) {
    case PanelType::ScannedDetails:
      SetTotalBillAmount(0);
      return screen.ShowScannedItem(ItemType::None, 0);
    case PanelType::CashPayment:
      screen.ShowCashPayment(_receivedFromCustomerCash, _totalBillAmount, CashChangeToBeGiven());
      return SetGivenCashChange(0);
    case PanelType::CardPayment:
      return screen.ShowCardPayment(_totalBillAmount);
    case PanelType::None:
      return;
  }
}

void CashCounter::SetTotalBillAmount(float amount) {
  _totalBillAmount = RoundToCents(amount);
  screen.ShowTotal(_totalBillAmount);
}

void CashCounter::SetBagVisibility(bool visible) {
  // A bag still growing or shrinking is stopped first, or two tweens would pull its scale in
  // opposite directions.
  Tween::StopAll(bagArt);
  Tween::Scale(bagArt, visible ? 1.0f : 0.0f, kPropSeconds);
}

}  // namespace Tillory::Quornfield
