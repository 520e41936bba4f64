/*
 * Slides the keypad or the tray in for a payment and out again, and runs the guide that marks the
 * next button after a pause. ShowUI stores the sale and opens one drawer; Slide keeps the two from
 * being up together and ties the leave button, the tap blocker and _isActive to the change. Update
 * counts down only while a drawer is up, and the entry handlers call FollowWithGuide after a press
 * to move the guide or restart its wait. Start must have run first, since it records where the
 * drawers belong.
 */
#include "customers/checkout_panel.h"

#include "core/debugger.h"
#include "core/sound_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/checkout_maths.h"
#include "customers/prompt_bubble.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "monetization/events_tracker.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLeaveButtonSeconds = 0.4f;
constexpr float kDrawerSeconds = 0.5f;
constexpr float kPopSeconds = 0.1f;
constexpr float kPoppedScale = 0.9f;
}  // namespace

CashCounter* CheckoutPanel::UserCounter() { return &*CashCounterManager::Instance()->userCounter; }

void CheckoutPanel::Start() {
  for (Image* image : enumWisePosGuideImages) image->SetVisible(false);
  for (Image* image : enumWiseCashTrayGuideImages) image->SetVisible(false);
  rayCastBlockImage->SetVisible(false);

  keypad.rect = posRt;
  tray.rect = cashPanelRt;
  for (Drawer* drawer : {&keypad, &tray}) {
    // The laid-out position is read before the drawer is moved away, as it is the only record of
    // where to slide back to.
    const Vec2 shown = drawer->rect->AnchoredPosition();
    drawer->shownY = shown.y;
    drawer->rect->SetAnchoredPosition({shown.x, outOfScreenBottomY});
    drawer->rect->Owner()->SetActive(false);
  }
  const Vec2 shown = leaveButtonRt->AnchoredPosition();
  _leaveButtonDefaultXValue = shown.x;
  leaveButtonRt->SetAnchoredPosition({outOfScreenRightX, shown.y});
  leaveButtonRt->Owner()->SetActive(false);
}

void CheckoutPanel::ShowUI(PaymentMethod paymentMethod, float amount, float cashFromCustomer) {
  _currentPaymentMethod = paymentMethod;
  _billAmount = amount;
  _givenCashByCustomer = cashFromCustomer;
  transactionValue = 0;
  _undoingCash = false;
  ResetGuideTimer();
  if (paymentMethod == PaymentMethod::Card) return ShowPOS(true);
  ShowCashPanel(true);
}

void CheckoutPanel::ShowPOS(bool show) {
  // Leaving early when nothing changes also protects the amount: resetting the display sets
  // transactionValue to 0, and on a cash sale that holds the change on the tray.
  if (!Slide(keypad, show)) return;
  if (show) SoundManager::Instance()->PlaySound(SoundType::POS_Open);
  SetPOSDisplayString("0");
}

void CheckoutPanel::ShowCashPanel(bool show) {
  if (Slide(tray, show) && show) SoundManager::Instance()->PlaySound(SoundType::CashTrayOpen);
}

// False when it is there already.
bool CheckoutPanel::Slide(Drawer& drawer, bool show) {
  if (drawer.shown == show) return false;
  // The other drawer goes first: its own pass clears _isActive and brings the leave button back,
  // and the lines below must overwrite that.
  if (show) Slide(&drawer == &keypad ? tray : keypad, false);
  drawer.shown = show;
  _isActive = show;
  SetShowLeaveButton(!show);
  rayCastBlockImage->SetVisible(show);
  prompt->HidePrompt();

  Object* object = drawer.rect->Owner();
  object->SetActive(true);
  Tween::StopAll(drawer.rect);
  UITween::AnchoredPositionY(drawer.rect, show ? drawer.shownY : outOfScreenBottomY, kDrawerSeconds)
      .OnComplete(object, [object, show] { object->SetActive(show); });
  return true;
}

void CheckoutPanel::SetShowLeaveButton(bool show) {
  Object* button = leaveButtonRt->Owner();
  // Switched on before it slides in, but off only once it is out, so that both slides can be seen.
  if (show) button->SetActive(true);
  Tween::StopAll(leaveButtonRt);
  UITween::AnchoredPositionX(leaveButtonRt, show ? _leaveButtonDefaultXValue : outOfScreenRightX, kLeaveButtonSeconds)
      .OnComplete(button, [button, show] { button->SetActive(show); });
}

void CheckoutPanel::LeaveCheckout() {
  CashCounter* counter = CashCounterManager::Instance()->userCounter;
  if (!counter || AdsCaller::Instance()->NeedToPlayInterstitial(true) || !counter->canLeave) return;
  // The flag is cleared once it has been read, so the tutorial step is reported once for each time
  // it is set.
  if (Preferences::GetBool("canleaveCheckout")) {
    Preferences::SetBool("canleaveCheckout", false);
    EventsTracker::Instance()->TrackTutorialStepStatus(TutorialStepType::leaveCheckout);
  }
  counter->LeaveCounter();
  SetShowLeaveButton(false);
  rayCastBlockImage->SetVisible(false);
  UIManager::Instance()->itemPickHand->SetActive(false);
}

void CheckoutPanel::ProcessCustomerByPasss() {
  ShowPOS(false);
  ShowCashPanel(false);
  UserCounter()->ProcessCustomerByPass();
  // Needed when neither drawer was up: Slide then returns early and does not bring the button
  // back.
  SetShowLeaveButton(true);
}

void CheckoutPanel::PopDown(Object* buttonTransform) {
  Tween::StopAll(buttonTransform);
  Sequence(buttonTransform)
      .Chain(Tween::Scale(buttonTransform, kPoppedScale, kPopSeconds))
      .Chain(Tween::Scale(buttonTransform, 1.0f, kPopSeconds));
}

// The guide.

void CheckoutPanel::Update() {
  if (!showGuide || _isGuiding || !_isActive) return;
  _waitToShowGuideTimer -= Time::Delta();
  if (_waitToShowGuideTimer <= 0) CheckoutGuide();
}

void CheckoutPanel::FollowWithGuide() {
  // Once the guide has come up it moves straight on to the next button; before that, a press
  // starts the wait afresh.
  if (showGuide && continuesGuideForSingleCheckout && _isGuiding) return CheckoutGuide();
  ResetGuideTimer();
}

void CheckoutPanel::CheckoutGuide() {
  _isGuiding = true;
  if (_currentPaymentMethod == PaymentMethod::Card) {
    return Highlight(enumWisePosGuideImages[static_cast<size_t>(NextPosGuide(display, _billAmount))]);
  }
  // 50 paid on a bill of 37.20 with 10 on the tray leaves 2.80, so the guide marks Dollar1.
  const float owed = _givenCashByCustomer - _billAmount - transactionValue;
  const CurrencyPanelButtonType button = NextBestMove(owed, UserCounter()->ThrownCurrencyCount());
  Debugger::LogError(EnumName(button));
  Highlight(enumWiseCashTrayGuideImages[static_cast<size_t>(button)]);
}

void CheckoutPanel::ResetGuideTimer() {
  Highlight(nullptr);
  _isGuiding = false;
  _waitToShowGuideTimer = waitToShowGuide;
}

void CheckoutPanel::Highlight(Image* image) {
  // Hidden before the new one is shown, so that marking the same button twice leaves it lit.
  if (_currentHighlightedGuideImage) _currentHighlightedGuideImage->SetVisible(false);
  _currentHighlightedGuideImage = image;
  if (image) image->SetVisible(true);
}

}  // namespace Tillory::Quornfield
