/*
 * Turns keys and mouse into calls on BrackwenInputs and the virtual action button. Update first
 * decides whether the player is in play, then settles the pointer lock, and then reads keys and
 * mouse. The flag freedByPlayer holds the lock off after Escape or lost focus, until Recapture or
 * a pause in play clears it.
 */
#include "player/desktop_controls.h"

#include "engine/input/input.h"
#include "engine/ui/markers.h"
#include "engine/ui/ui.h"
#include "hub/hud_panel_manager.h"
#include "player/brackwen_inputs.h"
#include "player/first_person_controller.h"
#include "player/interactable.h"
#include "player/interaction_system.h"
#include "player/ui_virtual_action_button.h"

namespace Tillory::Quornfield {

void DesktopControls::Awake() {
  input = Owner()->Get<Brackwen::BrackwenInputs>();
  player = Owner()->Get<Brackwen::FirstPersonController>();
  // The record starts with this true, and a focus event would then lock the pointer before Update
  // has judged it.
  input->cursorLocked = false;
}

void DesktopControls::Update() {
  const bool playing = IsPlaying();
  UpdatePointerLock(playing);
  ReadKeys(playing);
  ReadMouse();
}

void DesktopControls::OnApplicationFocus(bool focused) {
  if (!focused) freedByPlayer = true;
}

bool DesktopControls::IsPlaying() const {
  const InteractionSystem& system = *InteractionSystem::Instance();
  return player->IsControlsActive() && player->canMove && system.canInteract && !system.IsAnyExtraGUIPanelOn() &&
         !HUDPanelManager::Instance()->fullScreenUIVisible && !NeedsPointer::AnyActive();
}

void DesktopControls::UpdatePointerLock(bool playing) {
  // An Escape that closed a panel came while the pointer was free, and does not count.
  if (Input::KeyPressed(Key::Escape) && Input::PointerLocked()) freedByPlayer = true;
  // Cleared while a panel is up, so that closing it locks the pointer again without a click.
  if (!playing) freedByPlayer = false;
  input->cursorLocked = playing && !freedByPlayer && Input::Scheme() == ControlScheme::KeyboardMouse;
  if (input->cursorLocked != Input::PointerLocked()) Brackwen::BrackwenInputs::SetCursorState(input->cursorLocked);
}

void DesktopControls::ReadKeys(bool playing) {
  const Vec2 move = playing ? Normalized(Input::MoveAxes()) : Vec2();
  // The exchange must stay on the left, so that it runs each time. A released key thus sends (0,
  // 0) once, then nothing.
  if (std::exchange(sentMove, move) != Vec2() || move != Vec2()) input->OnMove(move);
  if (playing && Input::KeyPressed(Key::Space)) input->OnJump(true);
  // Not tied to playing, so a release while a panel is open still ends the sprint.
  if (Input::KeyPressed(Key::Shift) || Input::KeyReleased(Key::Shift)) input->OnSprint(Input::KeyHeld(Key::Shift));
}

void DesktopControls::ReadMouse() {
  const Vec2 look = Input::MouseDelta() * Vec2(lookPerPixel, -lookPerPixel);
  if (std::exchange(sentLook, look) != Vec2() || look != Vec2()) input->OnLook(look);

  const auto& button = InteractionSystem::Instance()->_UIVirtualActionButton;
  if (Input::KeyPressed(Key::MouseLeft) && button->ActiveAndEnabled()) {
    // Found before Press, which may change what is in view.
    Interactable* const beyondReach = Input::PointerLocked() ? BeyondReach() : nullptr;
    acting = true;
    button->Press();
    if (beyondReach) InteractionSystem::Instance()->BoxClicked(beyondReach);
  }
  // Losing the lock also ends the press, and acting limits the release to a press made here.
  if (acting && !(Input::PointerLocked() && Input::KeyHeld(Key::MouseLeft))) {
    acting = false;
    button->Release();
  }
}

// The crosshair may rest on a box that is too far to take: the click then tells of it, as a tap on that box would.
Interactable* DesktopControls::BeyondReach() const {
  if (InteractionSystem::Instance()->InteractionInView) return nullptr;
  const Object* thing = UI::WorldObjectAt(Input::ScreenSize() / 2.0f);
  // A hit on a part of a box counts too, since the Interactable may sit on a parent.
  auto* far = thing ? thing->GetInParent<Interactable>() : nullptr;
  const bool takeable =
      far && (far->interactionType == InteractionType::Box || far->interactionType == InteractionType::Trolley);
  return takeable ? far : nullptr;
}

}  // namespace Tillory::Quornfield
