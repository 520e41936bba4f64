/*
 * Gives widgets an animator driven by code. AddLoop wraps a plain clip in a single state and hands
 * it to AddAnimator, which attaches the component.
 */
#include "world/hub/loop_animation.h"

#include "engine/scene/object.h"

namespace Tillory::Quornfield {

Animator* AddAnimator(Object* owner, const std::vector<Object*>& joints, AnimatorController controller) {
  auto* animator = owner->Add<Animator>();
  // The order matters: pose[0] in a clip moves joints[0].
  animator->SetJoints(joints);
  animator->SetController(std::make_shared<const AnimatorController>(std::move(controller)));
  return animator;
}

Animator* AddLoop(Object* owner, const std::vector<Object*>& joints, float seconds,
                  std::function<void(float phase, std::span<JointPose> pose)> clip) {
  // Leaves `loop` at its default, unlike states that play once.
  AnimatorState loop{.name = "Loop", .seconds = seconds};
  loop.clip = [clip = std::move(clip)](const Animator&, float phase, std::span<JointPose> pose) { clip(phase, pose); };
  return AddAnimator(owner, joints, {.states = {std::move(loop)}});
}

}  // namespace Tillory::Quornfield
