// The counters of cash and energy, and the fades.
#include "hub/hud_panel_manager.h"

#include "core/prefs.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/money_text.h"
#include "hub/ui_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr Color kLossColor{1, 0, 0, 1};
constexpr Color kCashGainColor{0, 1, 0, 1};
constexpr Color kEnergyGainColor = Color::Hex(0xFFEB04);
constexpr float kHalfFadeSeconds = 0.25f;

void ShowIndicator(Text* indicator, std::string_view text, bool loss, Color gainColor) {
  indicator->SetVisible(true);
  Animator* animator = indicator->Owner()->Get<Animator>();
  animator->Play("Rest");
  animator->SetInt("AdditionState", loss ? -1 : 1);
  indicator->SetText(text);
  indicator->SetColor(loss ? kLossColor : gainColor);
  // Red cannot be read inside a dark edge.
  indicator->SetOutline(loss ? kWhite : gainColor.Darker(0.8f), 3);
}
}  // namespace

HUDPanelManager* HUDPanelManager::Instance() {
  return UIManager::Instance() ? UIManager::Instance()->hudPanelManager.Get() : nullptr;
}

// Adds a signed change to the saved cash and shows the result. The balance stops at 0: with 5 in
// cash, a value of -8 leaves 0, not a debt.
void HUDPanelManager::AddUpdate_CashCount(float value, bool playCashAddAnimation) {
  const float balance = std::max(0.0f, Prefs::UserCash() + value);
  cashCountText->SetText("$" + GroupedAmount(balance));
  Prefs::SetUserCash(balance);
  Prefs::SetUserUnSavedCash(Prefs::UserUnSavedCash() + value);
  Log::Info("{}<=Prefs.UserCash , Unsaved Cash :: Add Cash{}", balance, Prefs::UserUnSavedCash());
  // Hidden first, so that a change of 0, or one made without animation, leaves no earlier amount
  // on screen.
  cashAddDeductIndicationText->SetVisible(false);
  if (value != 0 && playCashAddAnimation) PlayCashAddAnimation(value);
}

void HUDPanelManager::PlayCashAddAnimation(float value) {
  ShowIndicator(cashAddDeductIndicationText, SignedCash(value), value < 0, kCashGainColor);
}

void HUDPanelManager::AddUpdate_UserEnergy(int count) {
  const int balance = std::max(0, Prefs::Plus(Prefs::UserEnergy(), count));
  energyCountText->SetText(GroupedAmount(balance));
  Prefs::SetUserEnergy(balance);
  Prefs::SetUserUnSavedEnergy(Prefs::Plus(Prefs::UserUnSavedEnergy(), count));
  energyAddDeductIndicationText->SetVisible(false);
  if (count == 0) return;
  const bool loss = count < 0;
  // GroupedAmount drops the sign, so it is put in front here: -1500 shows as "-1,500".
  ShowIndicator(energyAddDeductIndicationText, (loss ? "-" : "+") + GroupedAmount(count), loss, kEnergyGainColor);
}

Tween HUDPanelManager::Cover(float seconds) {
  // A fade that is under way has its say first, since someone waits for it.
  Tween::CompleteAll(fade);
  // Completing a fade runs its callback, which may start the next one on the same image, as
  // FadePanel's does through Uncover. That new fade is stopped here, so it cannot pull against the
  // one below.
  Tween::StopAll(fade);
  // A hidden image starts from clear, whatever alpha it was left with. One that still shows keeps
  // its alpha, so the screen does not flash.
  if (!fade->Owner()->ActiveSelf()) fade->SetAlpha(0);
  fade->SetVisible(true);
  return UITween::Alpha(fade, 1, seconds).WithEase(Ease::Linear);
}

// Hiding the image is a step of the sequence itself, which leaves OnComplete free for the caller,
// as FadePanelOut needs.
Tween HUDPanelManager::Uncover(float seconds) {
  return Sequence(fade).Chain(UITween::Alpha(fade, 0, seconds).WithEase(Ease::Linear)).ChainCallback([this] {
    fade->SetVisible(false);
  });
}

// One half of the duration covers the screen, onFullFade runs while it is covered, and the other
// half uncovers it: 0.4 gives 0.2 and 0.2. An empty onFullFade is allowed.
void HUDPanelManager::FadePanel(float duration, std::function<void()> onFullFade) {
  Cover(duration / 2).OnComplete(this, [this, duration, onFullFade = std::move(onFullFade)] {
    if (onFullFade) onFullFade();
    Uncover(duration / 2);
  });
}

// Leaves the screen covered, and so closed to presses, until something such as FadePanelOut
// uncovers it.
void HUDPanelManager::FadePanelIn(std::function<void()> OnComplete) {
  const Tween fading = Cover(kHalfFadeSeconds);
  if (OnComplete) fading.OnComplete(this, std::move(OnComplete));
}

void HUDPanelManager::FadePanelOut(std::function<void()> OnComplete) {
  const Tween fading = Uncover(kHalfFadeSeconds);
  if (OnComplete) fading.OnComplete(this, std::move(OnComplete));
}

}  // namespace Tillory::Quornfield
