// The stick and the look zone, and the one switch that turns all of the player's controls on and off.
#pragma once

#include "hub/gameplay_panel.h"

namespace Tillory::Quornfield {

class UICanvasControllerInput;

class ControlsPanelManager : public GameplayPanel {
 public:
  // The hub's. Empty before the world has made one.
  static ControlsPanelManager* Instance();

  // May repeat a value.
  Event<bool> OnControlsStatusChange;
  Ref<UICanvasControllerInput> uiCanvasControllerInput;

  void ControlsStatusChange(bool isActive);
};

}  // namespace Tillory::Quornfield
