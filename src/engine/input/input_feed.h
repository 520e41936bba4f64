// Where a window or a script puts what the player does. It shows in Input from the next frame on.
#pragma once

#include <string_view>

#include "engine/input/input.h"

namespace Tillory::InputFeed {

void ScreenSize(Vec2 pixels);
void Pointer(const PointerEvent& event);
void KeyDown(Key key);
void KeyUp(Key key);
void MouseMoved(Vec2 position, Vec2 delta);
void Wheel(float notches);
void Text(std::string_view utf8);
void Scheme(ControlScheme scheme);
// Lets go of every finger and key, as when the window loses the player.
void ReleaseAll();

// The engine's: makes what was fed this frame's input.
void BeginFrame();

}  // namespace Tillory::InputFeed
