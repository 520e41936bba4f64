// The panel that announces a paid interstitial, plays it and closes itself. Its first child is what scales in and out.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

// The black circle that swallows the screen just before an interstitial.
void ShowBlackCircle(Animator* circle, bool show);

class SimpleAdBreak : public Component {
 public:
  Ref<Animator> blackCircleAnimator;
  // The running ad-break routine, if any.
  RoutineHandle showBreakPanelRoutine;

 private:
  void OnEnable() override;

  Routine ShowBreakPanel();
};

}  // namespace Tillory::Quornfield
