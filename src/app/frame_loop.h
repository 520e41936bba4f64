// Runs the game in a window, in real time, until the player leaves.
#pragma once

namespace Tillory {

class App;
class Window;

void RunFrameLoop(App& app, Window& window);

}  // namespace Tillory
