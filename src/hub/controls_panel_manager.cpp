#include "hub/controls_panel_manager.h"

#include "hub/action_panel_manager.h"
#include "hub/ui_manager.h"

namespace Tillory::Quornfield {

ControlsPanelManager* ControlsPanelManager::Instance() {
  return UIManager::Instance() ? UIManager::Instance()->controlsPanelManager.Get() : nullptr;
}

// Listeners stop taking input before the panels fade out, and start again only once the panels are back.
void ControlsPanelManager::ControlsStatusChange(bool isActive) {
  if (!isActive) OnControlsStatusChange.Raise(false);
  EnableGameplayPanel(isActive);
  UIManager::Instance()->actionPanelManager->EnableGameplayPanel(isActive);
  if (isActive) OnControlsStatusChange.Raise(true);
}

}  // namespace Tillory::Quornfield
