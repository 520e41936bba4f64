// What saving the busiest shop adds to the frame it happens in: the shop, its racks and its boxes written to their
// main files, as when furniture is placed or the day ends; and the backups that are made every half a minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/item_manager.h"
#include "core/save_files.h"
#include "engine/async/pool.h"
#include "playtest/driver.h"
#include "playtest/staging_store.h"
#include "store/box_manager.h"
#include "store/rack_manager.h"

namespace Tillory::Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Save>
void FrameWithASave(benchmark::State& state, Save save) {
  Driver driver;
  StageFullStore(driver);
  Pool::Get().lockstep = false;
  driver.Step(10);
  Milliseconds slowest{};
  for ([[maybe_unused]] auto frame : state) {
    const Clock::time_point start = Clock::now();
    save();
    driver.Step();
    const Milliseconds took = Clock::now() - start;
    slowest = std::max(slowest, took);
    state.SetIterationTime(took.count() / 1000);
    driver.Step(5);
  }
  Pool::Get().lockstep = true;
  state.counters["slowestMs"] = slowest.count();
}

void MainFiles() {
  Quornfield::ItemManager::Instance()->SaveData();
  Quornfield::RackManager::Instance()->SaveData();
  Quornfield::BoxManager::Instance()->SaveData();
}

void NoSave() {}

BENCHMARK_CAPTURE(FrameWithASave, Nothing, NoSave)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWithASave, MainFiles, MainFiles)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The slowest update of a little more than the time between two backups, against the median one.
void SlowestFrameOverABackUp(benchmark::State& state) {
  Driver driver;
  StageFullStore(driver);
  Pool::Get().lockstep = false;
  const int frames = static_cast<int>((Quornfield::SaveFiles::kBackUpSeconds + 1) / driver.frameSeconds);
  std::vector<double> updates;
  for ([[maybe_unused]] auto run : state) {
    for (int i = 0; i < frames; ++i) {
      const Clock::time_point start = Clock::now();
      driver.Step();
      updates.push_back(Milliseconds(Clock::now() - start).count());
    }
  }
  Pool::Get().lockstep = true;
  std::ranges::sort(updates);
  state.SetIterationTime(updates.back() / 1000);
  state.counters = {{"medianMs", updates[updates.size() / 2]}, {"frames", static_cast<double>(updates.size())}};
}
BENCHMARK(SlowestFrameOverABackUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
