/*
 * Turns a press into one action at once, then, depending on the mode, into repeats or a throw
 * charge until release. Update does the work between the two pointer events, and the release hands
 * the charged time to UIManager.
 */
#include "player/ui_virtual_action_button.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

void UIVirtualActionButton::SetPressed(bool pressed) {
  isPressed = pressed;
  if (InteractionSystem* system = InteractionSystem::Instance())
    system->isMouseOverButton = system->isMouseOverLookArea = pressed;
}

void UIVirtualActionButton::Press() {
  timer = 0;
  SetPressed(true);
  // Two copies, because each repeat moves startTime on while the gauge needs the moment of the
  // press.
  startTime = sTime = Time::Now();
  Tween::PunchScale(Owner(), Vec3(kPunch), kPunchSeconds);
  OutputAction();
}

void UIVirtualActionButton::Release() {
  SetPressed(false);
  buttonStateOutputEventUP.Raise();
  UIManager::Instance()->OnActionButtonUp(timer);
}

void UIVirtualActionButton::Update() {
  if (!isPressed) {
    HideThrowGauge();
  } else if (isContinualAction && Time::Now() > startTime + delayBetweenActions) {
    // Counted from this frame, so a late frame brings one repeat and not a burst to catch up.
    startTime = Time::Now();
    OutputAction();
  } else if (isContinualActionBall) {
    timer += Time::Delta();
    ShowThrowGauge();
  }
}

void UIVirtualActionButton::ShowThrowGauge() {
  if (!basketBallFillImage) return;
  const InteractionSystem& system = *InteractionSystem::Instance();
  // Blocking empties the gauge but not sTime: freed 0.6 seconds after the press, it comes back at
  // 0.6.
  if (!system.ballInHand || system.isBoxCollidingWall) return HideThrowGauge();
  basketBallFillImage->SetVisible(true);
  // Full in a second from the press.
  if (basketBallFillImage->FillAmount() < 1) basketBallFillImage->SetFillAmount(Clamp01(Time::Now() - sTime));
}

void UIVirtualActionButton::HideThrowGauge() {
  if (!basketBallFillImage) return;
  basketBallFillImage->SetFillAmount(0);
  basketBallFillImage->SetVisible(false);
}

}  // namespace Tillory::Quornfield
