/*
 * Shows a candidate's terms and turns the player's choice into a payment and a
 * CashierHiringStatus. OpenPanel copies the wage data, the slider works out energy and cash from
 * it, and HiredCashierClicked charges those stored figures before ClosePanel reports to
 * CashierManager. Opening and closing share AnimatePanel.
 */
#include "customers/cashier_hiring_panel.h"

#include <fmt/core.h>

#include <limits>

#include "core/prefs.h"
#include "core/sound_manager.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier.h"
#include "customers/cashier_manager.h"
#include "customers/checkout_maths.h"
#include "customers/prompt_bubble.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/ui_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kEvenSplit = 0.5f;
constexpr char kLedgerItem[] = "Cashier_Hiring";
}  // namespace

void CashierHiringPanel::OnAwake() {
  // The open position and the background's alpha must be read before the lines below hide the
  // panel.
  _openedPos = moveableContentRt->AnchoredPosition();
  _defaultBGAlpha = _bgImage->GetColor().a;
  moveableContentRt->SetAnchoredPosition(closePanelPos);
  moveableContentRt->Owner()->SetActive(false);
  _bgImage->SetVisible(false);
}

void CashierHiringPanel::OpenPanel(Cashier* cashier) {
  // Also turns away a call made while the panel is still sliding shut.
  if (std::exchange(isActive, true)) return;
  facePictureImage->SetSprite(cashier->FaceSprite());
  displayingName->SetText(cashier->displayingName);
  _currentCashierWageDatum = cashier->cashierWageDatum;
  workTimeLocText->SetParameter("VALUE", fmt::format("{}", CashierManager::Instance()->workingHours));
  AnimatePanel(true);
  // Set silently and followed by a direct call, so the figures are fresh for this candidate even
  // if the slider already stood at half.
  priceAdjustmentSlider->SetValueWithoutNotify(kEvenSplit);
  WageAdjustmentSliderValueChanged(kEvenSplit);
}

void CashierHiringPanel::WageAdjustmentSliderValueChanged(float value) {
  _energyToSetMinWage = _currentCashierWageDatum.EnergyToConsume(value);
  // An hourly wage of 10 over the default 12 hours comes to 120.
  _calculatedTotalWage = _currentCashierWageDatum.PerHourWage(value) * CashierManager::Instance()->workingHours;
  consumeEnergyText->SetText(std::to_string(_energyToSetMinWage));
  totalWageText->SetText(DollarText(_calculatedTotalWage));
}

void CashierHiringPanel::AdjustValueButtonsClicked(bool isPositive) {
  // With the default step, one press from the even split gives 0.55 or 0.45.
  priceAdjustmentSlider->SetValue(priceAdjustmentSlider->Value() + (isPositive ? 1.0f : -1.0f) * buttonsValueDelta);
}

void CashierHiringPanel::HiredCashierClicked() {
  // ClosePanel makes the same check, but by then the money would be gone and the candidate not
  // hired.
  if (!CashierManager::Instance()->interviewTransitionCooledDown) return;
  // Mends a whole shift's wage paid for a cashier who has no counter to work at.
  if (CashCounterManager::Instance()->CountersWithoutCashier().empty()) return prompt->ShowPrompt("NoFreeCounter");
  ShopManager* shop = ShopManager::Instance();
  // Both are checked before either is taken, so a hire is never half paid.
  if (!shop->HasEnoughEnergy(_energyToSetMinWage) || !shop->HasEnoughCash(_calculatedTotalWage)) return;

  UIManager::Instance()->DeductCash(_calculatedTotalWage, CashSinkType::CashierHired, kLedgerItem, true);
  UIManager::Instance()->DeductEnergy(_energyToSetMinWage, EnergySinkType::CashierLessWage, kLedgerItem);
  Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + _calculatedTotalWage);
  ClosePanel(CashierHiringStatus::Hired);
}

void CashierHiringPanel::ClosePanel(CashierHiringStatus status) {
  CashierManager* cashiers = CashierManager::Instance();
  if (!cashiers->interviewTransitionCooledDown) return;
  // Started before the report, so a second click cannot answer the same interview again.
  cashiers->InvokeInterviewCoolDown();
  cashiers->OnHiringPanelClosed(status);
  AnimatePanel(false);
}

void CashierHiringPanel::AnimatePanel(bool enable) {
  prompt->HidePrompt();
  SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Medium);
  const auto setShown = [this](bool shown) {
    moveableContentRt->Owner()->SetActive(shown);
    _bgImage->SetVisible(shown);
    isActive = shown;
  };
  // Opening shows the content before it slides; closing hides it only in OnComplete, so isActive
  // stays true for the whole slide.
  if (enable) {
    Owner()->SetSiblingIndex(std::numeric_limits<int>::max());
    setShown(true);
    _bgImage->SetAlpha(0);
  }
  UITween::Alpha(_bgImage.Get(), enable ? _defaultBGAlpha : 0, openCloseTime);
  // Ends a slide that is still running, so that two do not pull the content in different
  // directions.
  Tween::StopAll(moveableContentRt);
  UITween::AnchoredPosition(moveableContentRt, enable ? _openedPos : closePanelPos, openCloseTime)
      .OnComplete(this, [setShown, enable] { setShown(enable); });
}

}  // namespace Tillory::Quornfield
