// The interview: a candidate's card, a slider that splits the cost between cash and energy, and the decision.
#pragma once

#include "core/abstract_singleton.h"
#include "customers/cashier_types.h"

namespace Tillory {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class Cashier;
class PromptBubble;

class CashierHiringPanel : public AbstractSingleton<CashierHiringPanel> {
 public:
  Ref<Image> _bgImage;
  // Built where it is when open.
  Ref<RectTransform> moveableContentRt;
  Ref<Image> facePictureImage;
  Ref<Text> displayingName;
  Ref<Text> workTimeLocText;
  Ref<Text> totalWageText;
  Ref<Text> consumeEnergyText;
  Ref<Slider> priceAdjustmentSlider;
  Ref<PromptBubble> prompt;
  Vec2 closePanelPos;
  float openCloseTime = 0.3f;
  float buttonsValueDelta = 0.05f;

  // From opening until it has slid away.
  bool isActive = false;

  void OpenPanel(Cashier* cashier);
  void WageAdjustmentSliderValueChanged(float value);
  void AdjustValueButtonsClicked(bool isPositive);
  void HiredCashierClicked();
  void RejectCashierClicked() { ClosePanel(CashierHiringStatus::Rejected); }
  void ClosePanelClicked() { ClosePanel(CashierHiringStatus::None); }

 private:
  void OnAwake() override;
  void ClosePanel(CashierHiringStatus status);
  void AnimatePanel(bool enable);

  CashierWageDatum _currentCashierWageDatum;
  int _energyToSetMinWage = 0;
  float _calculatedTotalWage = 0;
  Vec2 _openedPos;
  float _defaultBGAlpha = 0;
};

}  // namespace Tillory::Quornfield
