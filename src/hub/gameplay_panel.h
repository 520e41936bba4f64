// A layer of on-screen controls that fades in and out as a whole.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {
class CanvasGroup;
}

namespace Tillory::Quornfield {

class GameplayPanel : public Component {
 public:
  Ref<Object> gameplayPanel;
  Ref<CanvasGroup> gameplayPanelCanvasgrp;

  void EnableGameplayPanel(bool enable);
};

}  // namespace Tillory::Quornfield
