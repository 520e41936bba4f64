// Runs the real game on a virtual clock, without a display, and touches it as a player would.
// Whatever cannot be done throws a Failure that says why.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/fwd.h"

namespace Tillory {
class Window;
}

namespace Tillory::Playtest {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

// Each kind of gesture has a finger of its own, clear of those that scripts use.
enum Finger { kTapFinger = 20, kStickFinger, kLookFinger };

class Driver {
 public:
  // Without a data folder it plays in a temporary one. The world is built by the first frame, so preferences,
  // settings and files can be arranged until then.
  explicit Driver(AppOptions appOptions = {});
  ~Driver();

  // Time.
  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the time runs out first.
  bool WaitFor(float timeout, const std::function<bool()>& condition);
  // Fails when the time runs out first, saying that it waited for `what`.
  void WaitUntil(std::string_view what, float timeout, const std::function<bool()>& condition);
  // Virtual seconds played, over all runs.
  double Seconds() const { return secondsPlayed; }
  float frameSeconds = 1.0f / 60;
  // Called after every frame.
  std::function<void()> afterFrame;
  // Called once the app has been left, by a pause or on closing.
  std::function<void()> afterLeaving;

  // The app's life. Time away moves the wall clock only, and may be negative.
  void Pause();
  void Resume(float secondsAway = 0);
  // Ends the run as closing the window does, or, without `pause`, with nothing more saved. Start begins the next.
  void Close(bool pause = true);
  void Start(float secondsAway = 0);
  void Restart(float secondsAway = 0);
  const std::filesystem::path& DataPath() const { return options.dataFolder; }
  // Error lines over all runs.
  int Errors() const;

  // Touching. A name is an object's; see FindAll in targets.h.
  bool CanTap(std::string_view name) const;
  // Waits a moment for a control that is on its way in, and scrolls a list to reach a row.
  void Tap(std::string_view name) { Hold(name, 0); }
  void Tap(Object* target) { Hold(target, 0); }
  void Hold(std::string_view name, float seconds);
  void Hold(Object* target, float seconds);
  // In pixels from the bottom left. Each of these lets a frame pass.
  void TapAt(Vec2 pixel, float seconds = 0);
  void Touch(PointerPhase phase, int finger, Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Type(std::string_view text);
  void PressKey(Key key);

  // Drawing.
  void Draw();
  void Shot(const std::filesystem::path& file);

  // Degrees that the view turns for one pixel of a swipe, as last seen.
  float lookGain = 0.3f;

 private:
  bool ScrollTo(Object* control);

  AppOptions options;
  bool ownsDataFolder = false;
  WallTime wallStart{kVirtualEpoch};
  double secondsPlayed = 0;
  double secondsAbsent = 0;
  int earlierErrors = 0;
  std::unique_ptr<Window> window;
  std::unique_ptr<App> app;
};

}  // namespace Tillory::Playtest
