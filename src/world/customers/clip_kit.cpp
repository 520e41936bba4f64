/*
 * Builds animator controllers out of clips, and holds the gestures that several clips share. A
 * gesture adds to a Stance for a given phase. ControllerMaker collects states and jumps, and
 * Finish then links each state to the other loops. Whenever a state is posed, the stance starts
 * from Stepping, takes the base posture and then the clip, and goes to the joints last.
 */
#include "world/customers/clip_kit.h"

#include "world/customers/gait.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kFadeSeconds = 0.22f;
}

void Breathe(Stance& stance, const Animator& /*animator*/, float phase) {
  stance.chest.x += 1.2f * Wave(phase);
  stance.head.x -= 1.5f * Wave(phase);
  stance.hipsShift.y += 0.003f * Wave(phase);
}

void LookAbout(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.head.y += 38 * Wave(phase) * Swell(phase);
  stance.chest.y += 8 * Wave(phase) * Swell(phase);
  stance.hipsShift.x += 0.02f * Wave(phase);
}

void ShakeHead(Stance& stance, float phase) {
  stance.head += Vec3(8, 26 * Wave(phase, 2.5f), 0) * Swell(phase);
  stance.chest.x -= 5 * Swell(phase);
  for (Rig::Side side : Rig::kSides) {
    stance.MoveHand(side, {0.36f * Rig::Sign(side), 1.1f, 0.22f}, Swell(phase, 0.3f));
  }
}

void Cheer(Stance& stance, float phase) {
  const float bounce = std::abs(Wave(phase));
  // At phase 0.25 bounce is 1, so the hips are at full height and the hands aim for 1.57; at 0.5
  // it is 0, so the hips are 0.05 lower and the hands at 1.45.
  stance.hipsShift.y -= 0.05f * (1 - bounce) * Swell(phase);
  stance.head.x -= 10 * Swell(phase);
  for (Rig::Side side : Rig::kSides) {
    stance.MoveHand(side, {0.36f * Rig::Sign(side), 1.45f + 0.12f * bounce, 0.2f}, Swell(phase, 0.3f));
  }
}

void ControllerMaker::Loop(std::string name, float seconds, Clip clip, std::function<bool(const Animator&)> when,
                           std::vector<ClipEvent> events) {
  controller.states.push_back({name, seconds, true, Posed(std::move(clip)), std::move(events)});
  entries.push_back({.to = std::move(name), .when = std::move(when), .fadeSeconds = kFadeSeconds});
}

void ControllerMaker::OneOff(std::string name, float seconds, Clip clip, std::string trigger,
                             std::vector<ClipEvent> events) {
  controller.states.push_back({name, seconds, false, Posed(std::move(clip)), std::move(events)});
  Jump(std::move(trigger), std::move(name));
}

void ControllerMaker::Jump(std::string trigger, std::string to) {
  controller.transitions.push_back({.to = std::move(to), .trigger = std::move(trigger), .fadeSeconds = kFadeSeconds});
}

// Call it once, after the last state: it moves the controller out, and links only the states added
// by then.
std::shared_ptr<const AnimatorController> ControllerMaker::Finish() {
  for (const AnimatorState& state : controller.states) {
    // Taken by value, so that each state fills in and moves away its own copy, and the entry stays
    // whole for the next.
    for (AnimatorTransition entry : entries) {
      if (entry.to == state.name) continue;
      entry.from = state.name;
      entry.atClipEnd = !state.loop && entry.to != "Walk";
      controller.transitions.push_back(std::move(entry));
    }
  }
  return std::make_shared<const AnimatorController>(std::move(controller));
}

decltype(AnimatorState::clip) ControllerMaker::Posed(Clip clip) const {
  // Holds its own copies of the clip and the posture, so that it does not depend on the maker,
  // which may be gone when it plays.
  return [clip = std::move(clip), base = posture](const Animator& animator, float phase, std::span<JointPose> pose) {
    Stance stance = Stepping(animator);
    if (base) base(stance, animator);
    clip(stance, animator, phase);
    stance.Apply(pose);
  };
}

}  // namespace Tillory::Quornfield
