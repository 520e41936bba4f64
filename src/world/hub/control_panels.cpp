// The controls panel and the action panel.
#include "hub/action_panel_manager.h"
#include "hub/controls_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/ui_canvas_controller_input.h"
#include "world/hub/context_button.h"
#include "world/hub/hub_screens.h"
#include "world/hub/pointing_hand.h"
#include "world/player/touch_controls.h"

namespace Tillory::Quornfield {
namespace {
// Two arcs around the action button, from the bottom right corner. The nearer one is for the commoner moves.
constexpr Vec2 kJumpSlot{-212, 44};
// Shared by the open and the close button, which share the E key as well. Both start hidden; shown
// together they would lie on top of each other.
constexpr Vec2 kLidSlot{-186, 166};
constexpr Vec2 kThrowSlot{-68, 226};
constexpr Vec2 kSetDownSlot{-322, 104};
constexpr Vec2 kPutBackSlot{-294, 226};

// The tutorial decides when the controls first come on.
template <class Panel>
Panel* AddGameplayPanel(UIManager* hub, const std::string& name, int order) {
  // Only the content group is hidden. The manager goes on the screen's object above it, so it
  // stays active and can bring the content back.
  auto screen = Kit::Screen(name + "Screen", order, hub->Owner());
  auto content = Kit::Group(screen, name).Fill().Hidden();
  auto* panel = screen.Owner()->Add<Panel>();
  panel->gameplayPanel = content;
  panel->gameplayPanelCanvasgrp = content;
  // The content is hidden in two ways, inactive and at alpha 0, and both fields point to the same
  // group. To show the panel, code must activate it and also raise its alpha.
  panel->gameplayPanelCanvasgrp->SetAlpha(0);
  return panel;
}

// The ring belongs to the hub and the dot to the action panel, but both are children of the action
// panel's content, so they show and hide with it. The ring stays invisible until its fill amount
// rises above 0; at 0.5 half of it is drawn.
void BuildCrosshair(UIManager* hub, ActionPanelManager* actions) {
  auto ring = Kit::Icon(actions->gameplayPanel, "icon-bold/circle", 72).Named("HoldFill");
  ring->SetFillMethod(FillMethod::Radial);
  ring->SetFillAmount(0);
  hub->holdFill = ring;

  auto dot = Kit::Circle(actions->gameplayPanel, kWhite, 11).Named("CrossHair");
  dot->SetBorder(Theme::kGlass, 2);
  actions->CrossHair = dot;
}

void BuildCarryButtons(UIManager* hub, ActionPanelManager* actions) {
  // Each button starts hidden in its slot and calls its handler on the InteractionSystem directly,
  // not through the panel manager. That system must therefore exist before the panels are built.
  const auto add = [actions](const ContextButton& options, Vec2 slot, void (InteractionSystem::*handler)()) {
    auto button = AddContextButton(actions->gameplayPanel, options).At(Anchor::kBottomRight, slot).Hidden();
    button->onClick.Add(InteractionSystem::Instance(), handler);
    return button;
  };
  using Do = InteractionSystem;
  actions->OpenButton = add({"OpenButton", "icon/box-arrow-up", "ActionOpen", Key::E}, kLidSlot, &Do::OpenClicked);
  actions->CloseButton = add({"CloseButton", "icon/package", "ActionClose", Key::E}, kLidSlot, &Do::CloseClicked);
  actions->ThrowButton =
      add({"ThrowButton", "icon-bold/arrow-bend-up-right", "ActionThrow", Key::Q}, kThrowSlot, &Do::DropClicked);
  actions->BoxPlaceButton =
      add({"BoxPlaceButton", "icon-bold/arrow-line-down", "ActionSetDown", Key::F}, kSetDownSlot, &Do::BoxPlaceClicked);
  actions->PutBackButton = add({"PutBackButton", "icon-bold/arrow-u-down-left", "ActionPutBack", Key::R}, kPutBackSlot,
                               &Do::PlaceBackClicked);
  // Takes the jump button's slot, so on touch the two would overlap if they were shown together.
  actions->trolleyExitButton =
      add({"TrolleyExitButton", "icon-bold/sign-out", "ActionLetGo", Key::X}, kJumpSlot, &Do::ExitTrolley);
  // The hand is attached to the open button, so that button has to be built first.
  hub->BoxOpenTutorialHand = AddPointingHand(actions->OpenButton);
}

// A keyboard has its space bar.
void BuildJumpButton(ActionPanelManager* actions) {
  auto touchOnly = Kit::Group(Kit::Group(actions->gameplayPanel, "JumpSlot").Fill(), "TouchOnly").Fill();
  // The scheme check sits on a group above the button, while actions->jumpButton is the button
  // itself, so showing or hiding the button leaves the check alone.
  touchOnly.Owner()->Add<SchemeOnly>(ControlScheme::Touch);
  // Silent: the jump has its own sound and vibration, and a click on release gave a second of each.
  auto jump = AddContextButton(
      touchOnly, {.name = "JumpButton", .icon = "icon-bold/caret-double-up", .term = "ActionJump", .silent = true});
  // DoJump hears both ends of the touch, true on press and false on release, so the two handlers
  // belong together.
  jump->onPress.Add(actions, [actions] { actions->DoJump(true); });
  jump->onRelease.Add(actions, [actions] { actions->DoJump(false); });
  actions->jumpButton = jump.At(Anchor::kBottomRight, kJumpSlot);
}

void BuildMenuButtons(ActionPanelManager* actions) {
  auto corner = Kit::SafeArea(actions->gameplayPanel);
  Kit::IconButton(corner, "SettingsButton", "icon/gear-six", Theme::kLightButton, Key::O)
      .At(Anchor::kTopRight)
      ->onClick.Add(actions, [actions] { actions->ToggleSettingPanel(true); });
  // Hangs 92 below the settings button's corner and starts hidden.
  AddContextButton(corner, {"ShopButton", "icon/storefront", "ActionStore", Key::Tab, Theme::kInfoButton})
      .At(Anchor::kTopRight, {0, -92})
      .Hidden()
      ->onClick.Add(actions, &ActionPanelManager::OpenShopPanel);
}
}  // namespace

// Each manager is stored in the hub before its widgets are built. The action button must be built
// before its tutorial hand, which is attached to actions->ActionButton.
void BuildControlPanels(UIManager* hub) {
  // The stick and look zone get a screen of their own, apart from the buttons, so the two can be
  // stacked and shown separately.
  auto* controls = AddGameplayPanel<ControlsPanelManager>(hub, "ControlsPanel", ScreenOrder::kTouchZones);
  hub->controlsPanelManager = controls;
  controls->uiCanvasControllerInput = BuildMoveAndLookControls(controls->gameplayPanel);

  auto* actions = AddGameplayPanel<ActionPanelManager>(hub, "ActionPanel", ScreenOrder::kControls);
  hub->actionPanelManager = actions;
  BuildCrosshair(hub, actions);
  BuildJumpButton(actions);
  BuildActionButton(actions->gameplayPanel, actions);
  // The thumbs' other buttons ring the action button, which has no words of its own to hide, so this hand taps its
  // middle.
  InteractionSystem::Instance()->ActionTutorialHand = AddTappingHand(actions->ActionButton);
  BuildCarryButtons(hub, actions);
  BuildMenuButtons(actions);
  BuildPlacementBars(hub, actions->gameplayPanel);
}

}  // namespace Tillory::Quornfield
