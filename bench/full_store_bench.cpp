// A whole frame of the busiest shop: 3,000 items of every kind, 100 resting boxes and 20 people, at 1280x720.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "environment_count.h"
#include "player/first_person_controller.h"
#include "playtest/driver.h"
#include "playtest/measure.h"
#include "playtest/staging_store.h"
#include "playtest/targets.h"
#include "world/street/premises.h"

namespace Tillory::Playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

// FRAMES sets another count, as for a count of instructions under callgrind: run it for 4 and for 24 frames and divide
// the difference by 20, so that the staging drops out.
int Frames() {
  static const int frames = EnvironmentCount("FRAMES", 120);
  return frames;
}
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

// Each figure is one run timed by the benchmark itself, in milliseconds; the redrawing figures time 120 frames.
void OneTimedRun(benchmark::internal::Benchmark* run) {
  run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
void TimedFrames(benchmark::internal::Benchmark* run) {
  run->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Measures the frames of each run, timed by their own clock, and gives the last run's figures and the processor
// time of its frames.
Measurement MeasureEachRun(benchmark::State& state, Driver& driver, double& processorMs) {
  Measurement cost;
  for ([[maybe_unused]] auto run : state) {
    const double before = ProcessorMs();
    cost = Measure(driver, Frames());
    processorMs = (ProcessorMs() - before) / (Frames() + 1);
    state.SetIterationTime(cost.frameMs / 1000);
  }
  return cost;
}

// While the eye stands still, what stands still comes from a kept picture; Turning looks up and down by a hundredth
// of a degree in every frame, so that the whole view is drawn every time, as while the player looks around.
enum class Eye { Still, Turning };

void DrawFullStore(benchmark::State& state, ShadowMode shadows, Eye eye = Eye::Still) {
  Driver driver;
  StageFullStore(driver);
  Light::Sun()->shadows = shadows;
  if (eye == Eye::Turning) {
    auto* player = Player()->Get<Brackwen::FirstPersonController>();
    driver.afterFrame = [player, pitch = player->LookPitch(), frame = 0]() mutable {
      player->SetLookPitch(pitch + (++frame % 2 == 0 ? 0.01f : -0.01f));
    };
  }
  double processorMs = 0;
  const Measurement cost = MeasureEachRun(state, driver, processorMs);
  state.counters = {{"updateMs", cost.updateMs},   {"updateP99Ms", cost.updateP99Ms},
                    {"drawCalls", cost.drawCalls}, {"triangles", cost.triangles},
                    {"peakRssMb", cost.peakRssMb}, {"samples", Graphics::Stats().samples}};
  state.counters["processorMsPerFrame"] = processorMs;
  if (cost.drawCalls > kMostDrawCalls || cost.triangles > kMostTriangles) state.SkipWithError(cost.Line().c_str());
}
BENCHMARK_CAPTURE(DrawFullStore, NoShadows, ShadowMode::None)->Apply(OneTimedRun);
BENCHMARK_CAPTURE(DrawFullStore, Shadows, ShadowMode::Soft)->Apply(OneTimedRun);
BENCHMARK_CAPTURE(DrawFullStore, NoShadowsTurning, ShadowMode::None, Eye::Turning)->Apply(OneTimedRun);

// The same view with one kind of thing left out of the drawing, to tell what each costs. The goods are every renderer
// under a shelf's stock; the shell is the shop's building: its floor, walls, ceiling and the outside of its walls.
enum class LeftOut { Nothing, Goods, Shell };

void DrawFullStoreLeavingOut(benchmark::State& state, LeftOut leftOut) {
  Driver driver;
  StageFullStore(driver);
  const char* name = leftOut == LeftOut::Goods ? "Stock" : "ShopBuilding";
  if (leftOut != LeftOut::Nothing) {
    for (const Object* holder : FindAll(name)) {
      for (MeshRenderer* renderer : holder->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(false);
    }
  }
  double processorMs = 0;
  const Measurement cost = MeasureEachRun(state, driver, processorMs);
  state.counters = {{"drawCalls", cost.drawCalls}, {"triangles", cost.triangles}};
  state.counters["processorMsPerFrame"] = processorMs;
}
BENCHMARK_CAPTURE(DrawFullStoreLeavingOut, Nothing, LeftOut::Nothing)->Apply(OneTimedRun);
BENCHMARK_CAPTURE(DrawFullStoreLeavingOut, Goods, LeftOut::Goods)->Apply(OneTimedRun);
BENCHMARK_CAPTURE(DrawFullStoreLeavingOut, Shell, LeftOut::Shell)->Apply(OneTimedRun);

// The frames that draw the shadow map again: those after shadows are switched on, which draw the new map a band a
// frame, and those in which scenery comes, goes or moves, which draw again the part of the map that it covers, as when
// the walls of a bought expansion sink into the floor for four seconds. Here every frame draws some of the map, but
// for NoShadows, which draws the same frames without shadows, to set them against. The processor time is that of the
// timed frames alone; `frameMs` is the median whole frame. The sinking wall is the storage room's, out of the busiest
// view, so that the view itself stays the same. Shadows are switched off for an untimed frame every fourth frame. The
// counts, of the last frame, include the map's.
enum class Redraw { NoShadows, SwitchedOn, SinkingWall };

void DrawFullStoreRedrawingShadows(benchmark::State& state, Redraw redraw) {
  constexpr float kSinkMetresPerFrame = 10.0f / (4 * 60);
  constexpr size_t kFramesOfANewMap = 8;
  Driver driver;
  StageFullStore(driver);
  Light* sun = Light::Sun();
  sun->shadows = redraw == Redraw::NoShadows ? ShadowMode::None : ShadowMode::Soft;
  const std::vector<Ref<Object>>& walls = Quornfield::ThePremises().storageExpansionWalls.front();
  if (redraw == Redraw::SinkingWall) {
    for (Object* wall : walls) {
      wall->SetActive(true);
      wall->SetLocalPosition({});
    }
  }
  driver.Draw();
  std::vector<double> frames;
  double processorMs = 0, slowestProcessorMs = 0;
  for ([[maybe_unused]] auto frame : state) {
    if (redraw == Redraw::SwitchedOn && frames.size() % kFramesOfANewMap == 0) {
      sun->shadows = ShadowMode::None;
      driver.Step();
      driver.Draw();
      sun->shadows = ShadowMode::Soft;
    } else if (redraw == Redraw::SinkingWall) {
      for (Object* wall : walls) wall->SetLocalPosition(wall->LocalPosition() - kUp * kSinkMetresPerFrame);
    }
    const double processorBefore = ProcessorMs();
    const Stopwatch::time_point start = Stopwatch::now();
    driver.Step();
    driver.Draw();
    frames.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    const double frameProcessorMs = ProcessorMs() - processorBefore;
    processorMs += frameProcessorMs;
    slowestProcessorMs = std::max(slowestProcessorMs, frameProcessorMs);
    state.SetIterationTime(frames.back() / 1000);
  }
  processorMs /= static_cast<double>(frames.size());
  std::ranges::sort(frames);
  state.counters = {{"frameMs", frames[frames.size() / 2]},
                    {"processorMsPerFrame", processorMs},
                    {"processorMsSlowest", slowestProcessorMs},
                    {"drawCalls", Graphics::Stats().drawCalls},
                    {"triangles", Graphics::Stats().triangles}};
}
BENCHMARK_CAPTURE(DrawFullStoreRedrawingShadows, NoShadows, Redraw::NoShadows)->Apply(TimedFrames);
BENCHMARK_CAPTURE(DrawFullStoreRedrawingShadows, SwitchedOn, Redraw::SwitchedOn)->Apply(TimedFrames);
BENCHMARK_CAPTURE(DrawFullStoreRedrawingShadows, SinkingWall, Redraw::SinkingWall)->Apply(TimedFrames);

}  // namespace
}  // namespace Tillory::Playtest
