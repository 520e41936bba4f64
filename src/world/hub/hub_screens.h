// The screens that BuildHub puts together. Each fills its fields of the hub and wires its buttons.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Quornfield {

class HUDPanelManager;
class UIManager;

// The stick, the look zone, the crosshair and the buttons for what is carried.
void BuildControlPanels(UIManager* hub);
// Inside the action panel, so that it comes and goes with the controls.
void BuildPlacementBars(UIManager* hub, Object* actionPanel);
void BuildSellPanel(UIManager* hub, Object* screen);

// The level, the clock, the balances, the box contents and the toast.
void BuildHud(UIManager* hub);
void BuildLevelUpPopUp(HUDPanelManager* hud, Object* screen);

void BuildPricePanel(UIManager* hub, Object* screen);
void BuildDaySummary(UIManager* hub, Object* screen);
void BuildLanguagePanel(UIManager* hub, Object* screen);
void BuildResumeOffer(UIManager* hub, Object* screen);

}  // namespace Tillory::Quornfield
