// What opening a screen over the busiest shop costs the frames it takes, drawing included: the slowest of them against
// the median frame of the same stretch. The time reported is the slowest frame so far, after each round. The first
// opening would make the screen's text and pictures, were they not made ahead in the frames before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "playtest/driver.h"
#include "playtest/measure.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFramesBeforeOpening = 180;

void OpenAndCloseAScreen(benchmark::State& state, const char* open, const char* close) {
  Driver driver;
  StageFullStore(driver);
  // A few seconds of play come first, in whose frames the screens' texts and pictures are made ahead.
  Measure(driver, kFramesBeforeOpening);
  std::vector<double> frames;
  double firstOpening = 0;
  Clock::time_point last = Clock::now();
  driver.afterFrame = [&] {
    driver.Draw();
    const Clock::time_point now = Clock::now();
    frames.push_back(Milliseconds(now - std::exchange(last, now)).count());
  };
  for ([[maybe_unused]] auto round : state) {
    last = Clock::now();
    driver.Tap(open);
    driver.Wait(1);
    driver.Tap(close);
    driver.Wait(1);
    const double slowest = *std::ranges::max_element(frames);
    if (firstOpening == 0) firstOpening = slowest;
    state.SetIterationTime(slowest / 1000);
  }
  driver.afterFrame = {};
  std::ranges::sort(frames);
  state.counters = {{"firstOpeningSlowestMs", firstOpening},
                    {"medianMs", frames[frames.size() / 2]},
                    {"frames", static_cast<double>(frames.size())}};
}
BENCHMARK_CAPTURE(OpenAndCloseAScreen, Store, "ShopButton", "StoreClose")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndCloseAScreen, Settings, "SettingsButton", "SettingsClose")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
