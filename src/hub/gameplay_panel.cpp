/*
 * Fades a panel in or out over 0.3 seconds; it takes input only while enabled, and its object
 * stays active until a fade-out has ended.
 */
#include "hub/gameplay_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tween.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kFadeSeconds = 0.3f;
}

void GameplayPanel::EnableGameplayPanel(bool enable) {
  if (!gameplayPanelCanvasgrp) return;
  gameplayPanelCanvasgrp->interactable = enable;
  // Activated before the fade starts, or the fade-in would run unseen.
  if (enable) gameplayPanel->SetActive(true);
  Tween::StopAll(gameplayPanelCanvasgrp);
  const Tween fade = UITween::Alpha(gameplayPanelCanvasgrp, enable ? 1 : 0, kFadeSeconds);
  if (!enable) fade.OnComplete(this, [this] { gameplayPanel->SetActive(false); });
}

}  // namespace Tillory::Quornfield
