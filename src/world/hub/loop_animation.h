// The shortest way to keep a few widgets in motion.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/anim/animator.h"

namespace Tillory::Quornfield {

// Plays `clip` over and over while `owner` is active. `phase` runs 0..1; `pose` has one entry for each joint.
Animator* AddLoop(Object* owner, const std::vector<Object*>& joints, float seconds,
                  std::function<void(float phase, std::span<JointPose> pose)> clip);
Animator* AddAnimator(Object* owner, const std::vector<Object*>& joints, AnimatorController controller);

// From 0 up to 1 and back, smoothly, as `phase` runs 0..1.
inline float Pulse(float phase) { return 0.5f - 0.5f * std::cos(2 * kPi * phase); }

}  // namespace Tillory::Quornfield
