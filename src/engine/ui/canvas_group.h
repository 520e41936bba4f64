// Fades an object and all below it, and switches their input.
#pragma once

#include "engine/ui/widget.h"

namespace Tillory {

class CanvasGroup final : public Widget {
 public:
  // What is faded out fully is neither drawn nor pressed.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { ChangeLook(alpha, Clamp01(value)); }

  // Off: its controls ignore presses and keys, yet still cover what lies behind.
  bool interactable = true;
  // Off: presses go straight through it.
  bool blocksRaycasts = true;

 private:
  void Restyle(PaintState& state, const Rect& rect) override;

  float alpha = 1;
};

}  // namespace Tillory
