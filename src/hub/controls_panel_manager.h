// The stick and the look zone, and the one switch that turns all of the player's controls on and off.
#pragma once

#include "hub/gameplay_panel.h"

namespace Tillory::Brackwen {
class UICanvasControllerInput;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class ControlsPanelManager : public GameplayPanel {
 public:
  // The hub's. Empty before the world has made one.
  static ControlsPanelManager* Instance();

  // May repeat a value.
  Event<bool> OnControlsStatusChange;
  Ref<Brackwen::UICanvasControllerInput> uiCanvasControllerInput;

  void ControlsStatusChange(bool isActive);
};

}  // namespace Tillory::Quornfield
