// What the player works with once a customer has paid: the card terminal's keypad or the cash tray. It judges the
// entry, points at the next button when the player hesitates, and holds the button for leaving the counter.
#pragma once

#include <array>
#include <string>

#include "core/abstract_singleton.h"
#include "customers/checkout_types.h"
#include "customers/customer_types.h"

namespace Tillory {
class Image;
class RectTransform;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class CashCounter;
class PromptBubble;

class CheckoutPanel : public AbstractSingleton<CheckoutPanel> {
 public:
  // Widgets, built where they are when shown.
  Ref<RectTransform> posRt;
  Ref<RectTransform> cashPanelRt;
  Ref<RectTransform> leaveButtonRt;
  Ref<Text> displayedNumText;
  Ref<PromptBubble> prompt;
  // Keeps taps from the world while the keypad or the tray is up.
  Ref<Image> rayCastBlockImage;
  std::array<Ref<Image>, 14> enumWisePosGuideImages;
  std::array<Ref<Image>, 13> enumWiseCashTrayGuideImages;
  float outOfScreenBottomY = 0;
  float outOfScreenRightX = 0;

  // Tuning.
  float clearCashDuration = 0.5f;
  int maxDigits = 6;
  int maxDecimalPlaces = 2;
  int maxExtraCashPerc = 120;
  bool showGuide = true;
  bool continuesGuideForSingleCheckout = true;
  float waitToShowGuide = 5;

  // The number on the keypad, or the change on the tray.
  float transactionValue = 0;

  void ShowUI(PaymentMethod paymentMethod, float amount, float cashFromCustomer);
  // The keypad or the tray is up and takes entries.
  bool IsActive() const { return _isActive; }
  void PosKeyPressed(PosKeyType key);
  void CashPanelTapped(CurrencyPanelButtonType button);
  const std::string& POSDisplayString() const { return display; }
  void ProcessCustomerByPasss();

  void SetShowLeaveButton(bool show);
  void LeaveCheckout();
  static void PopDown(Object* buttonTransform);

 private:
  struct Drawer {
    Ref<RectTransform> rect;
    float shownY = 0;
    bool shown = false;
  };

  void Start() override;
  void Update() override;

  static CashCounter* UserCounter();
  void ShowPOS(bool show);
  void ShowCashPanel(bool show);
  bool Slide(Drawer& drawer, bool show);
  void SetPOSDisplayString(std::string text);
  void PosKeyOperation(PosKeyType key);
  void CashPanelButtonOperation(CurrencyPanelButtonType button);
  Routine UndoAll();
  void Accept(CustomerReactionType reaction);
  void JudgeCard();
  void JudgeCash();

  void FollowWithGuide();
  void CheckoutGuide();
  void ResetGuideTimer();
  void Highlight(Image* image);

  Drawer keypad;
  Drawer tray;
  float _leaveButtonDefaultXValue = 0;
  std::string display;
  PaymentMethod _currentPaymentMethod = PaymentMethod::Cash;
  float _billAmount = 0;
  float _givenCashByCustomer = 0;
  bool _isActive = false;
  bool _undoingCash = false;

  bool _isGuiding = false;
  float _waitToShowGuideTimer = 0;
  Ref<Image> _currentHighlightedGuideImage;
};

}  // namespace Tillory::Quornfield
