/*
 * Stores the latest input for its readers and, on the way, feeds two tutorial lessons, moving and
 * looking. Values stay until another call overwrites them, so a sender must also send the zero.
 */
#include "player/brackwen_inputs.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "hub/alert_system.h"

namespace Tillory::Brackwen {
namespace {

using Quornfield::AlertName;
using Quornfield::AlertSystem;

constexpr float kLookLessonSeconds = 1;

AlertSystem* TutorialAt(AlertName step) {
  AlertSystem* tutorial = AlertSystem::Instance();
  return tutorial && tutorial->IsActive(step) ? tutorial : nullptr;
}

}  // namespace

void BrackwenInputs::MoveInput(Vec2 direction) {
  // Only a push counts: the stick sends (0, 0) whenever the controls come on, which passed the lesson without a step.
  AlertSystem* tutorial = direction != Vec2() ? TutorialAt(AlertName::MoveAround) : nullptr;
  if (tutorial) tutorial->movementStarted = true;
  move = direction;
}

void BrackwenInputs::LookInput(Vec2 direction) {
  if (AlertSystem* tutorial = TutorialAt(AlertName::LookAround)) {
    // Tested before adding: with frames of 0.25 s the sum is 1.25 after five calls, and the sixth
    // completes the lesson.
    if (tutorial->actionTime > kLookLessonSeconds) {
      // Zeroed first, so that whatever the completion starts finds a fresh timer.
      tutorial->actionTime = 0;
      tutorial->OnAlertStepCompleted();
    } else {
      tutorial->actionTime += Time::Delta();
    }
  }
  look = direction;
}

void BrackwenInputs::OnLook(Vec2 direction) {
  if (cursorInputForLook) LookInput(direction);
}

void BrackwenInputs::SetCursorState(bool locked) { Input::SetPointerLocked(locked); }

// Gaining and losing focus both apply the stored wish again.
void BrackwenInputs::OnApplicationFocus(bool /*focused*/) { SetCursorState(cursorLocked); }

}  // namespace Tillory::Brackwen
