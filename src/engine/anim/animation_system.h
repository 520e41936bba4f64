// Advances the animators that have something to play.
#pragma once

#include <vector>

#include "engine/anim/animator.h"

namespace Tillory {

class AnimationSystem {
 public:
  static AnimationSystem& Get();

  void Add(Animator* animator) { playing.emplace_back(animator); }
  void Tick();
  // Gives every pose owed by an animator that poses its joints when needed.
  void Settle();

 private:
  friend class Animator;
  void Owe(Animator* animator);

  std::vector<Ref<Animator>> playing;
  std::vector<Ref<Animator>> owing;
};

}  // namespace Tillory
