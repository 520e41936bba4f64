// The short messages that prompt and refuse.
#include "core/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kHideToast[] = "PopOutToastMsg";
// A glance across the shop should not flash every prompt on the way.
constexpr float kPopInDelay = 0.5f;
constexpr float kPopInSeconds = 0.3f;
constexpr float kLifeSeconds = 3;
constexpr float kPopOutSeconds = 0.1f;
constexpr Color kRefusalColor{1, 0, 0, 1};
}  // namespace

void UIManager::SetToastText(LocalizationType type) { toast.text->SetTerm(EnumName(type)); }

void UIManager::SetToastParameter(std::string_view name, std::string_view value) {
  toast.text->SetParameter(name, value);
}

void UIManager::ShowToast(LocalizationType type, bool isPositive) {
  SetToastText(type);
  PopInToastMsg(isPositive);
}

void UIManager::PopInToastMsg(bool isPositive) {
  toast.positiveLook->SetActive(isPositive);
  toast.negativeLook->SetActive(!isPositive);
  toast.text->SetColor(isPositive ? kWhite : kRefusalColor);
  if (!isPositive && _lastPromptWasPositive) {
    SoundManager::Instance()->PlaySound(SoundType::Prompt_Negative, hapticForce::Medium);
  }
  _lastPromptWasPositive = isPositive;

  // The scale cannot tell: a toast that began to shrink in this very frame still has its full size.
  if (!std::exchange(toastShown, true)) {
    Tween::Scale(toast.panel, 1.0f, kPopInSeconds).WithDelay(kPopInDelay).WithEase(Ease::OutBack);
  }
  CancelInvoke(kHideToast);
  Invoke(kHideToast, kLifeSeconds, [this] { PopOutToastMsg(); });
}

void UIManager::PopOutToastMsg() {
  if (!std::exchange(toastShown, false)) return;
  Tween::StopAll(toast.panel);
  Tween::Scale(toast.panel, 0.0f, kPopOutSeconds);
}

void UIManager::OnActionButtonUp(float timer) {
  _lastPromptWasPositive = true;
  InteractionSystem::Instance()->ActionClickedUp(timer);
}

void UIManager::PlayTapSound() { SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light); }

}  // namespace Tillory::Quornfield
