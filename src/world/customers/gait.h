// Steps that match how a person really moves, so that feet never slide, whatever the clip.
#pragma once

#include "world/customers/person_rig.h"

namespace Tillory::Quornfield {

// Goes beside the Animator, and tells it how far through a stride the legs are and how long that stride is.
class Gait : public Component {
 private:
  void OnEnable() override;
  void Update() override;

  Ref<Animator> animator;
  Vec3 lastPosition;
  float speed = 0;
  float cycle = 0;
};

// Standing or stepping, with the arms swinging by `armSwing` metres. Every clip starts from this.
Stance Stepping(const Animator& animator, float armSwing = 0.17f);
// From -1 to 1 and back with each stride; 0 for someone who stands.
float StrideSwing(const Animator& animator);

}  // namespace Tillory::Quornfield
