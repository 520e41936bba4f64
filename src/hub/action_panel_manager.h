// The crosshair and the context buttons, which follow what is in view and in the hands.
#pragma once

#include "hub/gameplay_panel.h"

namespace Tillory {
class Image;
}

namespace Tillory::Quornfield {

struct InteractionProperties;

class ActionPanelManager : public GameplayPanel {
 public:
  // The hub's. Empty before the world has made one.
  static ActionPanelManager* Instance();

  Ref<Image> CrossHair;
  Ref<Image> ActionOutLine;
  Ref<Object> PutBackButton;
  Ref<Object> BoxPlaceButton;
  Ref<Object> ThrowButton;
  Ref<Object> OpenButton;
  Ref<Object> CloseButton;
  Ref<Object> ActionButton;
  Ref<Object> jumpButton;
  Ref<Object> trolleyExitButton;

  void OnInteractionInView(const InteractionProperties& properties);
  void OnUITrolleyClickedAction(bool status);
  void SetThrowButton(bool status);

  void DoJump(bool status);
  void ToggleSettingPanel(bool status);
  void OpenShopPanel();

 private:
  void ShowHighlight(bool highlighted);
  void HideCarryButtons();
  void ShowCarryButtons(const InteractionProperties& properties);
  void ShowLidButtons(const InteractionProperties& properties);
};

}  // namespace Tillory::Quornfield
