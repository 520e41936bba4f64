// Drives its object's CharacterController from the keyboard, for trying out a cart's handling.
#pragma once

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "player/cart_drive.h"

namespace Tillory::Quornfield {

class ArcadeCarWithCharacterController : public Component {
 public:
  CartDrive drive;

 private:
  void Start() override { characterController = Owner()->Get<CharacterController>(); }
  void Update() override { drive.Step(characterController, Input::MoveAxes()); }

  Ref<CharacterController> characterController;
};

}  // namespace Tillory::Quornfield
