// Keeps a game that was started for touch on the touch controls, whatever other devices turn up.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class MobileDisableAutoSwitchControls : public Component {
 private:
  void Awake() override { Input::SetSchemeSwitching(false); }
};

}  // namespace Tillory::Quornfield
