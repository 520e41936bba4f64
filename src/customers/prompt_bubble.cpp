#include "customers/prompt_bubble.h"

#include "core/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kHide[] = "HidePrompt";
constexpr float kPopSeconds = 0.2f;
constexpr float kShownSeconds = 2;
}  // namespace

void PromptBubble::Awake() { Owner()->SetLocalScale(0.0f); }

void PromptBubble::ShowPrompt(std::string_view term, std::string_view value) {
  promptText->SetParameter("VALUE", value);
  promptText->SetTerm(term);
  if (std::exchange(shown, true)) return;
  SoundManager::Instance()->PlaySound(SoundType::Prompt_Negative, hapticForce::Light);
  Tween::StopAll(Owner());
  Tween::Scale(Owner(), 1.0f, kPopSeconds);
  Invoke(kHide, kShownSeconds, [this] { HidePrompt(); });
}

void PromptBubble::HidePrompt() {
  if (!std::exchange(shown, false)) return;
  CancelInvoke(kHide);
  Tween::StopAll(Owner());
  Tween::Scale(Owner(), 0.0f, kPopSeconds);
}

}  // namespace Tillory::Quornfield
