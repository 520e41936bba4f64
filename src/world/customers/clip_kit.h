// What the clips of customers and cashiers are made from: curves, shared gestures, and the controller that plays them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "world/customers/person_rig.h"

namespace Tillory::Quornfield {

// Changes a stance for a phase in 0..1.
using Clip = std::function<void(Stance&, const Animator&, float phase)>;

inline float Wave(float phase, float cycles = 1) { return std::sin(2 * kPi * phase * cycles); }
inline float Ramp(float phase, float from, float to) { return SmoothStep(InverseLerp(from, to, phase)); }
// Rises from 0 at the start of a clip, and is back there by its end.
inline float Swell(float phase, float edge = 0.2f) { return Ramp(phase, 0, edge) * Ramp(phase, 1, 1 - edge); }

// Which of `count` variants a blend parameter asks for.
inline int Variant(const Animator& animator, std::string_view parameter, int count) {
  return RoundToInt(animator.Float(parameter) * static_cast<float>(count - 1));
}
template <class E>
E Variant(const Animator& animator, std::string_view parameter) {
  return static_cast<E>(Variant(animator, parameter, EnumCount<E>()));
}

template <class E>
std::function<bool(const Animator&)> MainStateIs(E type) {
  return [type](const Animator& animator) { return animator.Int("MainState") == static_cast<int>(type); };
}

void Breathe(Stance& stance, const Animator& animator, float phase);
void LookAbout(Stance& stance, const Animator& animator, float phase);
void ShakeHead(Stance& stance, float phase);
void Cheer(Stance& stance, float phase);

// Collects the states of one controller.
class ControllerMaker {
 public:
  using Posture = void (*)(Stance&, const Animator&);
  // The posture, if any, underlies every clip.
  explicit ControllerMaker(Posture basePosture = nullptr) : posture(basePosture) {}

  // Played for as long as `when` holds. Only the loop named "Walk" cuts a one-off short.
  void Loop(std::string name, float seconds, Clip clip, std::function<bool(const Animator&)> when,
            std::vector<ClipEvent> events = {});
  void OneOff(std::string name, float seconds, Clip clip, std::string trigger, std::vector<ClipEvent> events = {});
  // From any state.
  void Jump(std::string trigger, std::string to);
  std::shared_ptr<const AnimatorController> Finish();

 private:
  decltype(AnimatorState::clip) Posed(Clip clip) const;

  Posture posture;
  AnimatorController controller;
  std::vector<AnimatorTransition> entries;
};

}  // namespace Tillory::Quornfield
