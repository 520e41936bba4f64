/*
 * Reads the command line into options, then builds the app, the touch helper if asked for, and the
 * window, and hands app and window to the frame loop.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/command_line.h"
#include "app/frame_loop.h"
#include "engine/scene/object.h"
#include "engine/window/window.h"
#include "player/mobile_disable_auto_switch_controls.h"

int main(int argc, char** argv) {
  using namespace Tillory;

  AppOptions options{.sound = true,
                     .engine = {.seed = std::random_device()(), .lockstepPool = false, .wallClock = SystemWallTime}};
  bool touch = false;
  CLI::App parser("Run your own grocery store.", "tillory");
  AddCommonOptions(parser, options);
  parser.add_flag("--touch", touch, "Show the touch controls and let the mouse stand in for a finger");

  return RunCommandLine(parser, argc, argv, [&] {
    // An empty folder means that none was given, so the default is filled in before the App is
    // built from the options.
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::Default();
    options.engine.scheme = touch ? ControlScheme::Touch : ControlScheme::KeyboardMouse;
    App app(options);
    if (touch) Object::Create("TouchOnly")->Add<Quornfield::MobileDisableAutoSwitchControls>();
    // Declared after the app, so it is destroyed before it.
    Window window({.title = "Tillory", .size = options.engine.screenSize, .mouseIsFinger = touch});
    RunFrameLoop(app, window);
  });
}
