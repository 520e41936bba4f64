// A label that counts down from five each time it is shown, and then hides itself.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class AdsBreak : public Component {
 public:
  Ref<Animator> _Animator;
  Ref<Text> _TimeTxt;

 private:
  void OnEnable() override;
  void Update() override;

  float time = 0;
};

}  // namespace Tillory::Quornfield
