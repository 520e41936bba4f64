/*
 * Shows a message and hides it after a delay, with the owner's scale as the only state: 0 is
 * hidden, 1 fully shown.
 */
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
  const bool fullyShown = Owner()->LocalScale() == Vec3(1);
  if (!fullyShown) SoundManager::Instance()->PlaySound(SoundType::Prompt_Negative, hapticForce::Light);
  promptText->SetParameter("VALUE", value);
  promptText->SetTerm(term);
  // At full size only the text changes: there is no second sound, and the hide already scheduled
  // keeps its time.
  if (fullyShown) return;
  // A bubble still growing or shrinking gets here, and its old tween would pull against the new
  // one.
  Tween::StopAll(Owner());
  Tween::Scale(Owner(), 1.0f, kPopSeconds);
  Invoke(kHide, kShownSeconds, [this] { HidePrompt(); });
}

void PromptBubble::HidePrompt() {
  if (Owner()->LocalScale() == Vec3(0)) return;
  Tween::StopAll(Owner());
  Tween::Scale(Owner(), 0.0f, kPopSeconds);
}

}  // namespace Tillory::Quornfield
