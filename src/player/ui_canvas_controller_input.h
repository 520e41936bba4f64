// Forwards the on-screen controls into the input record.
#pragma once

#include "player/brackwen_inputs.h"

namespace Tillory::Brackwen {

// Gives on-screen controls handlers to call, each passing its value straight to brackwenInputs,
// which must be set. Move and look go through its methods, while jump and sprint write its fields.
class UICanvasControllerInput : public Component {
 public:
  Ref<BrackwenInputs> brackwenInputs;

  void VirtualMoveInput(Vec2 direction) { brackwenInputs->MoveInput(direction); }
  void VirtualLookInput(Vec2 direction) { brackwenInputs->LookInput(direction); }
  void VirtualJumpInput(bool pressed) { brackwenInputs->jump = pressed; }
  void VirtualSprintInput(bool pressed) { brackwenInputs->sprint = pressed; }
};

}  // namespace Tillory::Brackwen
