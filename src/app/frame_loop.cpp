/*
 * Polls the window, passes its events to the engine, then advances and perhaps draws a frame,
 * until a quit is requested. The mark `lastFrame` ties the steps together: Lap moves it to now,
 * which ends one time step and starts the frame that SleepOutFrame fills.
 */
#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"

namespace Tillory {

namespace {
using Stopwatch = std::chrono::steady_clock;

// Sleeping a little short leaves the last word to the display's own pace, where it has one.
constexpr std::chrono::microseconds kSleepShortfall{500};

// Returns the seconds since `mark`, and moves it to now.
float Lap(Stopwatch::time_point& mark) {
  const Stopwatch::time_point now = Stopwatch::now();
  return std::chrono::duration<float>(now - std::exchange(mark, now)).count();
}

void Handle(WindowEvent event, Engine& engine, Stopwatch::time_point& lastFrame) {
  if (event == WindowEvent::Quit) Application::Quit();
  if (event == WindowEvent::Minimized) engine.Pause();
  // Lap gives the engine the time spent away and moves the mark, so the next frame's step leaves
  // the pause out.
  if (event == WindowEvent::Restored && Application::IsPaused()) engine.Resume(Lap(lastFrame));
  if (event == WindowEvent::FocusLost || event == WindowEvent::FocusGained) {
    engine.SetFocused(event == WindowEvent::FocusGained);
  }
}

void SleepOutFrame(Stopwatch::time_point frameStart) {
  // At 60 frames a second this is 16666 microseconds, so the sleep ends 16166 after the frame
  // began; a frame already longer does not sleep.
  const std::chrono::microseconds frame(1'000'000 / Application::TargetFrameRate());
  std::this_thread::sleep_until(frameStart + frame - kSleepShortfall);
}
}  // namespace

void RunFrameLoop(App& app, Window& window) {
  Engine& engine = app.GetEngine();
  Stopwatch::time_point lastFrame = Stopwatch::now();
  while (true) {
    for (const WindowEvent event : window.Poll()) Handle(event, engine, lastFrame);
    // Tested before the pause, so that quitting while minimized does not wait for another event.
    if (engine.QuitRequested()) break;
    if (Application::IsPaused()) {
      window.WaitForEvent();
      continue;
    }

    app.Frame(Lap(lastFrame));
    // With an interval of 2, counts 1, 3 and 5 are drawn, while 2 and 4 are only updated.
    if ((Time::FrameCount() - 1) % Application::RenderFrameInterval() == 0) {
      engine.Draw();
      window.Present();
    }
    SleepOutFrame(lastFrame);
  }
  app.Pause();
  Graphics::Release();
}

}  // namespace Tillory
