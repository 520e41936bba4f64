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
constexpr float kGaugeSeconds = 1;

}  // namespace

void UIVirtualActionButton::SetPressed(bool pressed) {
  isPressed = pressed;
  if (InteractionSystem* system = InteractionSystem::Instance())
    system->isMouseOverButton = system->isMouseOverLookArea = pressed;
}

void UIVirtualActionButton::Press() {
  timer = 0;
  startTime = Time::Now();
  SetPressed(true);
  Tween::PunchScale(Owner(), Vec3(kPunch), kPunchSeconds);
  OutputAction();
}

void UIVirtualActionButton::Release() {
  if (!isPressed) return;
  SetPressed(false);
  buttonStateOutputEventUP.Raise();
  UIManager::Instance()->OnActionButtonUp(timer);
}

void UIVirtualActionButton::Update() {
  if (isPressed && isContinualAction && Time::Now() > startTime + delayBetweenActions) {
    // Keeps the beat at any frame rate, without a burst after a stall.
    startTime = std::max(startTime + delayBetweenActions, Time::Now() - delayBetweenActions / 2);
    OutputAction();
  } else if (isPressed && isContinualActionBall) {
    timer += Time::Delta();
  }
  ShowThrowGauge();
}

void UIVirtualActionButton::ShowThrowGauge() {
  if (!basketBallFillImage) return;
  const InteractionSystem& system = *InteractionSystem::Instance();
  const bool charging = isPressed && isContinualActionBall && system.ballInHand && !system.isBoxCollidingWall;
  basketBallFillImage->SetVisible(charging);
  basketBallFillImage->SetFillAmount(charging ? Clamp01(timer / kGaugeSeconds) : 0);
}

}  // namespace Tillory::Quornfield
