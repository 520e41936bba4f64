/*
 * Gathers what happens between frames and shows it as input that holds still for a frame.
 * InputFeed writes events into `fed`, BeginFrame moves them into `frame`, and Input reads them
 * there. Held keys, touches, the mouse position and the scheme lie outside both and change as soon
 * as they are fed.
 */
#include "engine/input/input.h"

#include <bitset>

#include "engine/base/app_static.h"
#include "engine/input/input_feed.h"

namespace Tillory {

namespace {
using Keys = std::bitset<static_cast<size_t>(Key::MouseRight) + 1>;

// What happened between two frames.
struct Happenings {
  std::vector<PointerEvent> pointerEvents;
  Keys pressed;
  Keys released;
  Keys typed;
  Vec2 mouseDelta;
  float wheel = 0;
  std::string text;
};

struct State {
  Happenings fed;
  Happenings frame;
  Keys held;
  std::vector<Touch> touches;
  Vec2 mousePosition;
  Vec2 screenSize{1280, 720};
  ControlScheme scheme = ControlScheme::Touch;
  bool schemeSwitching = true;
  bool lockWanted = false;
  bool textEntry = false;
};

AppStatic<State> state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

// Leans on the order of Key, where letters, digits and Space form one unbroken run and Period
// stands apart.
bool IsCharacter(Key key) { return (key >= Key::A && key <= Key::Space) || key == Key::Period; }

void DeviceUsed(ControlScheme scheme) {
  if (state->schemeSwitching) state->scheme = scheme;
}

float Axis(Key less, Key lessToo, Key more, Key moreToo) {
  using Input::KeyHeld;
  // Opposite keys cancel: A with D gives 1 - 1 = 0. Two keys of one direction, such as D with
  // Right, still give 1.
  return (KeyHeld(more) || KeyHeld(moreToo) ? 1.0f : 0.0f) - (KeyHeld(less) || KeyHeld(lessToo) ? 1.0f : 0.0f);
}
}  // namespace

namespace Input {

Vec2 ScreenSize() { return state->screenSize; }
std::span<const PointerEvent> PointerEvents() { return state->frame.pointerEvents; }
std::span<const Touch> Touches() { return state->touches; }

// A key that went down and up between two frames has already left `held`, but counts as held for
// the frame that shows its press.
bool KeyHeld(Key key) { return state->held[Bit(key)] || KeyPressed(key); }
bool KeyPressed(Key key) { return state->frame.pressed[Bit(key)]; }
bool KeyReleased(Key key) { return state->frame.released[Bit(key)]; }
bool KeyTyped(Key key) { return state->frame.typed[Bit(key)]; }

Vec2 MoveAxes() { return {Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)}; }

Vec2 MousePosition() { return state->mousePosition; }
Vec2 MouseDelta() { return state->frame.mouseDelta; }
float Wheel() { return state->frame.wheel; }

const std::string& TypedText() { return state->frame.text; }
bool TextEntry() { return state->textEntry; }
void SetTextEntry(bool on) { state->textEntry = on; }

ControlScheme Scheme() { return state->scheme; }
void SetSchemeSwitching(bool on) { state->schemeSwitching = on; }
// The wish outlasts a switch to touch, so the lock comes back with the keyboard and mouse scheme.
bool PointerLocked() { return state->lockWanted && state->scheme == ControlScheme::KeyboardMouse; }
void SetPointerLocked(bool locked) { state->lockWanted = locked; }

}  // namespace Input

namespace InputFeed {

void ScreenSize(Vec2 pixels) { state->screenSize = pixels; }

void Pointer(const PointerEvent& event) {
  std::vector<Touch>& touches = state->touches;
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  // A second press of one finger, or the rest of a touch that never began, is noise.
  if ((touch == touches.end()) != (event.phase == PointerPhase::Down)) return;

  if (event.phase == PointerPhase::Down) {
    DeviceUsed(event.id == kMousePointer ? ControlScheme::KeyboardMouse : ControlScheme::Touch);
    touches.push_back({event.id, event.position});
  } else if (event.phase == PointerPhase::Move) {
    touch->position = event.position;
  } else {
    // Erasing keeps the order of the others, so Touches stays oldest first.
    touches.erase(touch);
  }
  state->fed.pointerEvents.push_back(event);
}

void KeyDown(Key key) {
  // KeyUp has no such filter, so a letter held since before text entry began can still be
  // released.
  if (key == Key::None || (state->textEntry && IsCharacter(key))) return;
  if (!state->textEntry) DeviceUsed(ControlScheme::KeyboardMouse);
  state->fed.typed.set(Bit(key));
  // A repeat of a held key sets `typed` again but not `pressed`.
  if (!state->held[Bit(key)]) state->fed.pressed.set(Bit(key));
  state->held.set(Bit(key));
}

void KeyUp(Key key) {
  if (state->held[Bit(key)]) state->fed.released.set(Bit(key));
  state->held.reset(Bit(key));
}

void MouseMoved(Vec2 position, Vec2 delta) {
  state->mousePosition = position;
  if (Input::PointerLocked()) state->fed.mouseDelta += delta;
}

void Wheel(float notches) { state->fed.wheel += notches; }

void Text(std::string_view utf8) { state->fed.text += utf8; }

void Scheme(ControlScheme scheme) { state->scheme = scheme; }

void ReleaseAll() {
  while (!state->touches.empty()) {
    // Pointer both records the cancel and removes the touch, which is what ends this loop.
    Pointer({state->touches.back().id, PointerPhase::Cancel, state->touches.back().position});
  }
  // Added to the releases already fed, which would be lost if this assigned instead.
  state->fed.released |= std::exchange(state->held, {});
}

// Runs once a frame. A second call with nothing fed in between would leave the frame without
// events.
void BeginFrame() { state->frame = std::exchange(state->fed, {}); }

}  // namespace InputFeed
}  // namespace Tillory
