// The input record that the first-person controller reads. The touch controls and the keyboard and mouse all write it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Brackwen {

class BrackwenInputs : public Component {
 public:
  Vec2 move;
  Vec2 look;  // Right and down.
  bool jump = false;
  bool sprint = false;
  bool cursorLocked = true;
  bool cursorInputForLook = true;

  // These two also tell the tutorial that the player has tried them.
  void MoveInput(Vec2 direction);
  void LookInput(Vec2 direction);
  void JumpInput(bool pressed) { jump = pressed; }
  void SprintInput(bool pressed) { sprint = pressed; }

  // The keyboard's and the mouse's actions.
  void OnMove(Vec2 direction) { MoveInput(direction); }
  void OnLook(Vec2 direction);
  void OnJump(bool pressed) { JumpInput(pressed); }
  void OnSprint(bool pressed) { SprintInput(pressed); }

  static void SetCursorState(bool locked);

 private:
  void OnApplicationFocus(bool focused) override;
};

}  // namespace Tillory::Brackwen
