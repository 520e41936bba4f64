/*
 * Works out the days on which an offer is due, and slides its panel in and out. Initialize has to
 * run before the first opening, because it stores the background alpha that Slide fades back to.
 * TogglePanel then sets isActive, runs the opening or closing hook, and Slide heads for the state
 * that isActive names.
 */
#include "hub/offer_panel.h"

#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "monetization/ads_caller.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

bool OfferSchedule::VisibilityEligibilityOnDay(int dayCount) const {
  if (everyDay) return true;
  if (dayCount < startingFromDay || dayCount > endingOnDay) return false;
  if (afterEveryNDay <= 0) return dayCount == startingFromDay || dayCount == endingOnDay;
  // Counted from the first day: from day 3 to day 10 with a step of 3, the offer is due on 3, 6
  // and 9.
  return (dayCount - startingFromDay) % afterEveryNDay == 0;
}

void OfferPanel::Initialize() {
  isActive = false;
  moveableContentRt->SetAnchoredPosition(closePanelPos);
  _defaultBGAlpha = _bgImage->GetColor().a;
  _bgImage->SetVisible(false);
}

void OfferPanel::PlayTap() { SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light); }

void OfferPanel::CloseButtonClicked() {
  PlayTap();
  TogglePanel(false);
}

void OfferPanel::TogglePanel(bool enable) {
  // Refused before the world is switched off: a blocked offer stays hidden and would leave nothing to switch it on.
  if (enable && !isActive && IsOfferBlocked()) return Log::Error("Trying to show a blocked offer");
  // Set before the check for an unchanged state, so closing a panel that is already closed still
  // gives interaction back.
  InteractionSystem::Instance()->canInteract = !enable;
  if (enable == isActive) return;

  HapticsManager::Instance()->PlayHaptics(hapticForce::Light);
  isActive = enable;
  enable ? Open() : OnDeactivation();
  Slide();
}

void OfferPanel::Open() {
  AdsCaller::Instance()->CancelInvokedAutoAd();
  // With closePanelPos at (0, 2200) and invertY set, the content starts at -2200 and later leaves
  // towards 2200.
  moveableContentRt->SetAnchoredPosition(closePanelPos * Vec2(invertX ? -1 : 1, invertY ? -1 : 1));
  _bgImage->SetAlpha(0);
  _bgImage->SetVisible(true);
  OnActivation();
  AdsCaller::Instance()->CancelInvokedAutoAd();
}

void OfferPanel::Slide() {
  Tween::StopAll(_bgImage);
  Tween::StopAll(moveableContentRt);
  UITween::Alpha(_bgImage.Get(), isActive ? _defaultBGAlpha : 0, openCloseTime);
  UITween::AnchoredPosition(moveableContentRt, isActive ? Vec2(0) : closePanelPos, openCloseTime)
      .OnComplete(this, [this] { _bgImage->SetVisible(isActive); });
}

}  // namespace Tillory::Quornfield
