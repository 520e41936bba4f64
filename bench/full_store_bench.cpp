// A whole frame of the busiest shop: 3,000 items of every kind, 100 resting boxes and 20 people, at 1280x720.
#include <benchmark/benchmark.h>

#include "engine/render/lighting.h"
#include "playtest/driver.h"
#include "playtest/measure.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

constexpr int kFrames = 120;
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 200'000;

void DrawFullStore(benchmark::State& state, ShadowMode shadows) {
  Driver driver;
  StageFullStore(driver);
  Light::Sun()->shadows = shadows;
  Measurement cost;
  for ([[maybe_unused]] auto run : state) {
    cost = Measure(driver, kFrames);
    state.SetIterationTime(cost.frameMs / 1000);
  }
  state.counters = {{"updateMs", cost.updateMs},
                    {"updateP99Ms", cost.updateP99Ms},
                    {"drawCalls", cost.drawCalls},
                    {"triangles", cost.triangles},
                    {"peakRssMb", cost.peakRssMb}};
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

}  // namespace
}  // namespace Tillory::Playtest
