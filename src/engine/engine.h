// The engine as the program sees it: it owns the world and every system, and runs one frame when asked.
// There is one at a time; game code reaches its parts through Time, Input, Physics and their like.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/input/input.h"

namespace Tillory {

struct EngineOptions {
  uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  ControlScheme scheme = ControlScheme::Touch;
  // Pool work is waited for in the frame after it was started, so that a run can be repeated exactly.
  bool lockstepPool = true;
  // Without one, the wall clock starts at a fixed date and follows real time.
  std::function<WallTime()> wallClock;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Builds the world now, inside a BuildScope, and again on every reload.
  void LoadWorld(std::function<void()> build);
  // Everything but drawing.
  void Frame(float realSeconds);
  // Needs a current GL context. Nothing else in the engine does.
  void Draw();

  void Pause();
  void Resume(float secondsAway);
  void SetFocused(bool focused);
  bool QuitRequested() const;

 private:
  void RunPhysics();
  void BuildWorld();

  std::function<void()> buildWorld;
  float unsimulatedSeconds = 0;
};

}  // namespace Tillory
