// How soon a launch shows its splash, and whether loading the saves ever holds up a frame of its bar.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/prefs.h"
#include "engine/async/pool.h"
#include "engine/render/graphics.h"
#include "monetization/splash_screen_manager.h"
#include "playtest/driver.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// From the launch, window included, to the first frame of the splash on the screen.
void LaunchToFirstSplashFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Driver driver;
    driver.Draw();
    state.SetIterationTime(Seconds(Clock::now() - start).count());
  }
}
BENCHMARK(LaunchToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The slowest frame that the bar moves in, while the saves of the largest shop load and the world's models and
// pictures are made behind it, a slice each frame. The first frame of the world comes when the bar is full and all
// of them are made; it is counted apart.
void SlowestFrameOfTheSplash(benchmark::State& state, bool shadows) {
  Driver driver;
  StageFullStore(driver);
  const bool shadowsBefore = Prefs::ShadowsEnabled();
  Prefs::SetShadowsEnabled(shadows);
  Pool::Get().lockstep = false;
  int frames = 0;
  Seconds firstWorldFrame{};
  for (auto _ : state) {
    driver.Restart();
    driver.Draw();
    Seconds slowest{};
    for (frames = 0;; ++frames) {
      const Clock::time_point start = Clock::now();
      driver.Step();
      const bool splashEnded = !*Quornfield::SplashScreenManager::isLoading;
      driver.Draw();
      if (splashEnded) {
        firstWorldFrame = Clock::now() - start;
        break;
      }
      slowest = std::max<Seconds>(slowest, Clock::now() - start);
    }
    state.SetIterationTime(slowest.count());
  }
  Pool::Get().lockstep = true;
  Prefs::SetShadowsEnabled(shadowsBefore);
  state.counters = {{"splashFrames", frames}, {"firstWorldFrameMs", firstWorldFrame.count() * 1000}};
}
BENCHMARK_CAPTURE(SlowestFrameOfTheSplash, NoShadows, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
// The shadow map, too, is drawn behind the bar, a band a frame, so the world's first frame does not draw it.
BENCHMARK_CAPTURE(SlowestFrameOfTheSplash, Shadows, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The slowest of the world's first 700 frames after a launch whose splash was drawn, with the draw calls of the
// last: the splash's pictures must leave the busiest view room enough in the atlas, or that view overflows it and,
// some 600 frames later, the atlas is emptied and filled again in one long frame.
void SlowestFrameAfterTheSplash(benchmark::State& state) {
  constexpr int kFrames = 700;
  Driver driver;
  StageFullStore(driver);
  Pool::Get().lockstep = false;
  int slowestAt = 0;
  for (auto _ : state) {
    driver.Restart();
    driver.Draw();
    while (*Quornfield::SplashScreenManager::isLoading) {
      driver.Step();
      driver.Draw();
    }
    Seconds slowest{};
    for (int frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point start = Clock::now();
      driver.Step();
      driver.Draw();
      if (const Seconds took = Clock::now() - start; took > slowest) slowest = took, slowestAt = frame;
    }
    state.SetIterationTime(slowest.count());
  }
  Pool::Get().lockstep = true;
  state.counters = {{"slowestAtFrame", slowestAt}, {"drawCalls", Graphics::Stats().drawCalls}};
}
BENCHMARK(SlowestFrameAfterTheSplash)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
}  // namespace Tillory::Playtest
