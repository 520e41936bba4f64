/*
 * Builds the on-screen controls as UI nodes and wires their events once, so that input afterwards
 * flows through the listeners. The look zone and the stick both feed one UICanvasControllerInput,
 * which is pointed at the player's BrackwenInputs, while the action button reports to the
 * InteractionSystem. The player is found by its tag and the InteractionSystem through its
 * instance, so both must exist before these functions run.
 */
#include "world/player/touch_controls.h"

#include "engine/ui/markers.h"
#include "engine/ui/ui.h"
#include "hub/action_panel_manager.h"
#include "player/desktop_controls.h"
#include "player/interaction_system.h"
#include "player/ui_canvas_controller_input.h"
#include "player/ui_virtual_action_button.h"
#include "player/ui_virtual_look_touch_zone.h"
#include "player/ui_virtual_touch_zone.h"
#include "player/ui_virtual_touch_zone_jy_stick_placer.h"
#include "world/player/player_tuning.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr Vec2 kStickZoneShare{0.3f, 0.9f};  // Of the screen.
constexpr Vec2 kStickRest{150, 150};
constexpr float kStickBase = 168;
constexpr float kStickKnob = 76;
constexpr float kStickRange = kStickBase / 2;  // Full speed where the knob's centre meets the ring.

constexpr float kActionSize = 132;
constexpr float kActionMargin = 40;

// The zone has two listeners: its output goes to the input component as look movement, and a mouse
// click on it goes to the desktop controls' Recapture.
void BuildLookZone(Object* panel, Brackwen::UICanvasControllerInput* input, DesktopControls* desktop) {
  const auto area = Kit::Group(panel, "LookZone").Fill();
  auto* zone = area.Owner()->Add<UIVirtualLookTouchZone>();
  zone->containerRect = area;
  zone->magnitudeMultiplier = ThePlayerTuning().lookPerDragUnit;
  zone->invertYOutputValue = true;
  zone->touchZoneOutputEvent.Add(input, &Brackwen::UICanvasControllerInput::VirtualLookInput);
  zone->onMouseClick.Add(desktop, &DesktopControls::Recapture);
}

// The stick waits hidden for the first thumb over its zone and comes up under it; that thumb then drives it.
void BuildStickPlacer(Node<RectTransform> area, UIVirtualTouchZone* stick) {
  const auto cover = Kit::Plate(area, kWhite.WithAlpha(0), 0).Named("StickPlacer").Fill();
  // The plate is drawn with zero alpha, so blocking the pointer is asked for outright; the placer
  // depends on it to catch the first touch.
  cover.Transform()->SetBlocksPointer(true);
  auto* placer = cover.Owner()->Add<UIVirtualTouchZoneJyStickPlacer>();
  placer->containerRect = area;
  placer->containerImage = cover;
  // Placer and stick share one ring, so the stick's handleRect must be set before this runs.
  placer->handleRect = stick->handleRect;
  // The touch went down on the cover, not on the stick. The pointer is handed over first, so that
  // the rest of the drag belongs to the stick, and the press is then passed on by hand because the
  // stick did not receive it.
  placer->joystickDownOutputEvent.Add(stick, [stick](const PointerData& pointer) {
    UI::HandOver(pointer.id, stick);
    stick->OnPointerDown(pointer);
  });
}

void BuildStick(Object* panel, Brackwen::UICanvasControllerInput* input) {
  const auto touchOnly = Kit::Group(panel, "TouchOnly").Fill();
  const auto area = Kit::Group(touchOnly, "MoveStick");
  area->SetAnchors(Anchor::kBottomLeft, kStickZoneShare);
  area->SetPivot(Anchor::kBottomLeft);

  const auto base = Kit::Circle(area, Theme::kGlass.WithAlpha(0.28f), kStickBase)
                        .Named("StickBase")
                        .At(Anchor::kBottomLeft, kStickRest);
  // With the pivot in the middle, kStickRest places the ring's centre: 150 - 168 / 2 leaves 66
  // units between the ring and the screen's edges.
  base.Transform()->SetPivot(Anchor::kCenter);
  base->SetBorder(kWhite.WithAlpha(0.55f), 3);
  const std::pair<const char*, Vec2> arrows[] = {{"icon/caret-up", Anchor::kTop},
                                                 {"icon/caret-down", Anchor::kBottom},
                                                 {"icon/caret-left", Anchor::kLeft},
                                                 {"icon/caret-right", Anchor::kRight}};
  for (const auto& [picture, edge] : arrows) {
    // The offset points from the edge to the centre and pulls the caret inwards by half its size:
    // at the top edge it is (0.5 - 1) * 22 = -11.
    Kit::Icon(base, picture, 22, kWhite.WithAlpha(0.7f)).At(edge, (Anchor::kCenter - edge) * 22.0f);
  }
  const auto knob = Kit::Circle(base, Theme::kCream, kStickKnob).Named("StickKnob");
  knob->SetLip(5);
  knob->SetShadow(Theme::kShadow, 10);

  auto* stick = area.Owner()->Add<UIVirtualTouchZone>();
  stick->containerRect = area;
  stick->handleRect = base;
  stick->handleRectChild = knob;
  stick->joystickRange = kStickRange;
  stick->touchZoneOutputEvent.Add(input, &Brackwen::UICanvasControllerInput::VirtualMoveInput);
  // Hides ring, zone and placer together outside the touch scheme. The look zone is not under this
  // group, since it takes mouse clicks as well.
  touchOnly.Owner()->Add<SchemeOnly>(ControlScheme::Touch);
  BuildStickPlacer(area, stick);
}

}  // namespace

Brackwen::UICanvasControllerInput* BuildMoveAndLookControls(Object* controlsPanel) {
  const Object* player = Object::FindByTag("Player");
  auto* input = controlsPanel->Add<Brackwen::UICanvasControllerInput>();
  input->brackwenInputs = player->Get<Brackwen::BrackwenInputs>();
  // The look zone goes in before the stick, whose zone has to lie over it.
  BuildLookZone(controlsPanel, input, player->Get<DesktopControls>());
  BuildStick(controlsPanel, input);
  return input;
}

void BuildActionButton(Object* parent, ActionPanelManager* panel) {
  // Measured to the button's centre, to match the pivot set below: 40 + 132 / 2 = 106 units from
  // both edges.
  constexpr float kInset = kActionMargin + kActionSize / 2;
  const auto root =
      Kit::Group(parent, "ActionButton").Size(kActionSize, kActionSize).At(Anchor::kBottomRight, {-kInset, kInset});
  root->SetPivot(Anchor::kCenter);

  // The gauge is 168 wide behind a face of 132, so a rim of 18 units shows around it as it fills.
  const auto gauge = Kit::Circle(root, Theme::kAmber, kActionSize + 36).Hidden();
  gauge->SetFillMethod(FillMethod::Radial);
  const auto outline = Kit::Circle(root, kWhite.WithAlpha(0), kActionSize + 16);
  const auto face = Kit::Circle(root, Theme::kCream, kActionSize);
  face->SetLip(7);
  face->SetShadow(Theme::kShadow, 12);
  Kit::Icon(face, "icon/hand-grabbing", 68, Theme::kInk).At(Anchor::kCenter, {0, 4});
  Kit::KeyCap(root, Key::MouseLeft).At(Anchor::kBottom, {0, -12});

  auto* button = root.Owner()->Add<UIVirtualActionButton>();
  button->basketBallFillImage = gauge;
  const auto& system = InteractionSystem::Instance();
  button->buttonStateOutputEvent.Add(system, &InteractionSystem::ActionClicked);
  // The link runs both ways: the button reports its state to the system, and the system keeps the
  // button.
  system->_UIVirtualActionButton = button;
  panel->ActionButton = root;
  panel->ActionOutLine = outline;
}

}  // namespace Tillory::Quornfield
