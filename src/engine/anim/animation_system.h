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

 private:
  std::vector<Ref<Animator>> playing;
};

}  // namespace Tillory
