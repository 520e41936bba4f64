// Fingers, keys and the mouse as they are this frame. Positions are pixels from the screen's bottom left, Y up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/math.h"

namespace Tillory {

TILLORY_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1,
             Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Space, Enter, Escape, Backspace, Delete,
             Tab, Shift, Up, Down, Left, Right, Home, End, Period, MouseLeft, MouseRight)

// The id of the free mouse with its left button down. Fingers count from 0.
inline constexpr int kMousePointer = -1;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  int id = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
};

struct Touch {
  int id = 0;
  Vec2 position;
};

enum class ControlScheme { Touch, KeyboardMouse };

namespace Input {

Vec2 ScreenSize();

// What fingers and the free mouse did since the last frame, in order.
std::span<const PointerEvent> PointerEvents();
// All that are down now, oldest first.
std::span<const Touch> Touches();

// The mouse buttons count as keys only while the pointer is locked.
bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);
// Pressed this frame, or repeated by being held. For text fields.
bool KeyTyped(Key key);
// -1..1 from WASD and the arrow keys.
Vec2 MoveAxes();

Vec2 MousePosition();
// Pixels moved this frame while the pointer is locked.
Vec2 MouseDelta();
// Notches this frame; away from the player is positive.
float Wheel();

// UTF-8 typed this frame. While text entry is on, the letter, digit and space keys are not reported as keys.
const std::string& TypedText();
bool TextEntry();
void SetTextEntry(bool on);

// Follows the device last used, unless switching is off.
ControlScheme Scheme();
void SetSchemeSwitching(bool on);
// Only ever true under the keyboard and mouse scheme.
bool PointerLocked();
void SetPointerLocked(bool locked);

}  // namespace Input
}  // namespace Tillory
