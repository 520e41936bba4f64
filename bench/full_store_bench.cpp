// A whole frame of the busiest shop: 3,000 items of every kind, 100 resting boxes and 20 people, at 1280x720.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/lighting.h"
#include "playtest/driver.h"
#include "playtest/measure.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kFrames = 120;
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 200'000;

// Processor time of all threads so far, which a busy machine stretches less than it does the wall clock. Spread over
// eight free cores it is the least that a frame can take.
double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](timeval time) { return static_cast<double>(time.tv_sec) * 1000 + time.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void DrawFullStore(benchmark::State& state, ShadowMode shadows) {
  Driver driver;
  StageFullStore(driver);
  Light::Sun()->shadows = shadows;
  Measurement cost;
  double processorMs = 0;
  for ([[maybe_unused]] auto run : state) {
    const double before = ProcessorMs();
    cost = Measure(driver, kFrames);
    processorMs = (ProcessorMs() - before) / (kFrames + 1);
    state.SetIterationTime(cost.frameMs / 1000);
  }
  state.counters = {{"updateMs", cost.updateMs},
                    {"updateP99Ms", cost.updateP99Ms},
                    {"drawCalls", cost.drawCalls},
                    {"triangles", cost.triangles},
                    {"peakRssMb", cost.peakRssMb}};
  state.counters["processorMsPerFrame"] = processorMs;
  if (cost.drawCalls > kMostDrawCalls || cost.triangles > kMostTriangles) state.SkipWithError(cost.Line().c_str());
}
BENCHMARK_CAPTURE(DrawFullStore, NoShadows, ShadowMode::None)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFullStore, Shadows, ShadowMode::Soft)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The frames in which scenery comes, goes or moves draw the shadow map again. Here every frame does; `frameMs` is the
// median whole frame, to set against that of DrawFullStore/Shadows, which draws the map once.
void DrawFullStoreRedrawingShadows(benchmark::State& state) {
  Driver driver;
  StageFullStore(driver);
  Light* sun = Light::Sun();
  sun->shadows = ShadowMode::Soft;
  driver.Draw();
  const Bounds area = sun->shadowArea;
  std::vector<double> frames;
  const double before = ProcessorMs();
  for ([[maybe_unused]] auto frame : state) {
    // A shadow area a millimetre taller every other frame, which is as good as a new map each frame.
    sun->shadowArea.max.y = area.max.y + (frames.size() % 2 == 0 ? 0.001f : 0.0f);
    const Stopwatch::time_point start = Stopwatch::now();
    driver.Step();
    driver.Draw();
    frames.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    state.SetIterationTime(frames.back() / 1000);
  }
  const double processorMs = (ProcessorMs() - before) / static_cast<double>(frames.size());
  sun->shadowArea = area;
  std::ranges::sort(frames);
  state.counters = {{"frameMs", frames[frames.size() / 2]}, {"processorMsPerFrame", processorMs}};
}
BENCHMARK(DrawFullStoreRedrawingShadows)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
