// What a day of trade costs without drawing, and what a rescan of the walk graph costs the frames around it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "customers/ai_manager.h"
#include "engine/async/pool.h"
#include "engine/nav/nav.h"
#include "playtest/driver.h"
#include "playtest/shopkeeper.h"
#include "playtest/starting.h"

namespace Tillory::Playtest {
namespace {

void ShopDay(benchmark::State& state) {
  Driver driver;
  StartGame(driver);
  for (auto _ : state) KeepShop(driver, 1);
}
BENCHMARK(ShopDay)->Unit(benchmark::kSecond)->Iterations(3);

// The time reported is that of the slowest frame, from asking for a scan until everyone has a new path.
void SlowestFrameOfARescan(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Driver driver;
  StageLevel(driver, 1);
  driver.Wait(60);
  Pool::Get().lockstep = false;
  for (auto _ : state) {
    std::chrono::duration<double> slowest{};
    Clock::time_point start = Clock::now();
    Quornfield::AI_Manager::Instance()->ScanPath();
    do {
      driver.Step();
      const Clock::time_point end = Clock::now();
      slowest = std::max<decltype(slowest)>(slowest, end - std::exchange(start, end));
    } while (Nav::IsScanning());
    state.SetIterationTime(slowest.count());
  }
}
BENCHMARK(SlowestFrameOfARescan)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace Tillory::Playtest
