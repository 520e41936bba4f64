// The update of the busiest shop (everything but drawing) measured in four settings, to tell why it reads several
// times slower between drawn frames than when stepped on its own: after a drawn frame, as `measure` does; back to
// back; after 30 ms of the main thread's own busy work that touches no memory; and after 30 ms asleep. The counters
// are the median and the 99th percentile of the update, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "environment_count.h"
#include "playtest/driver.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

// STEPS sets another count, as for a count of misses under callgrind after drawn frames, which take it a while.
int Steps() {
  static const int steps = EnvironmentCount("STEPS", 120);
  return steps;
}
constexpr auto kBetween = std::chrono::milliseconds(30);

enum class Between { DrawnFrame, Nothing, BusyWork, Sleep };

// Apart, so that a count can take the measured steps alone and not those that stage the store:
// `valgrind --tool=callgrind --cache-sim=yes --collect-atstart=no --toggle-collect='*MeasuredStep*'`.
[[gnu::noinline]] void MeasuredStep(Driver& driver) { driver.Step(); }

void UpdateOfTheFullStore(benchmark::State& state, Between between) {
  Driver driver;
  StageFullStore(driver);
  driver.Draw();
  std::vector<double> steps;
  for ([[maybe_unused]] auto run : state) {
    steps.clear();
    for (int i = 0; i < Steps(); ++i) {
      const Stopwatch::time_point start = Stopwatch::now();
      MeasuredStep(driver);
      steps.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
      if (between == Between::DrawnFrame) {
        driver.Draw();
      } else if (between == Between::BusyWork) {
        volatile unsigned spin = 0;
        for (const Stopwatch::time_point end = Stopwatch::now() + kBetween; Stopwatch::now() < end;) spin = spin + 1;
      } else if (between == Between::Sleep) {
        std::this_thread::sleep_for(kBetween);
      }
    }
  }
  std::ranges::sort(steps);
  state.counters = {{"updateMs", steps[steps.size() / 2]}, {"updateP99Ms", steps[steps.size() * 99 / 100]}};
}
BENCHMARK_CAPTURE(UpdateOfTheFullStore, AfterADrawnFrame, Between::DrawnFrame)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateOfTheFullStore, BackToBack, Between::Nothing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateOfTheFullStore, AfterBusyWork, Between::BusyWork)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateOfTheFullStore, AfterSleeping, Between::Sleep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
