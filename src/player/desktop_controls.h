// Lets keyboard and mouse work the same input record and action button as the touch controls, and locks the pointer
// whenever nothing on the screen needs it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Brackwen {
class BrackwenInputs;
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class Interactable;

// On the player's object, ahead of the FirstPersonController, so that a key moves the player in the same frame.
class DesktopControls : public Component {
 public:
  float lookPerPixel = 1;

  // After Escape, a click on the view takes the pointer again.
  void Recapture() { freedByPlayer = false; }

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  bool IsPlaying() const;
  void UpdatePointerLock(bool playing);
  void ReadKeys(bool playing);
  void ReadMouse();
  Interactable* BeyondReach() const;

  Ref<Brackwen::BrackwenInputs> input;
  Ref<Brackwen::FirstPersonController> player;
  // What was last sent. Idle keys send nothing, or they would overrule the touch controls.
  Vec2 sentMove;
  Vec2 sentLook;
  bool acting = false;
  bool freedByPlayer = false;
};

}  // namespace Tillory::Quornfield
