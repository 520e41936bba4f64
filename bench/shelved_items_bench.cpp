// What stock adds to a frame's update, and what saving it costs.
#include <benchmark/benchmark.h>

#include "playtest/driver.h"
#include "playtest/staging_store.h"
#include "playtest/stock.h"
#include "store/rack_manager.h"

namespace Tillory::Playtest {
namespace {

// A fixed number, so that both runs see the same stretch of the day.
constexpr int kFrames = 1500;

void UpdateBigShop(benchmark::State& state, bool stocked) {
  Driver driver;
  StageBigShop(driver);
  if (stocked) StageStock();
  driver.Wait(1);
  for ([[maybe_unused]] auto frame : state) driver.Step();
  state.counters["items"] = CountShelfItems();
}
BENCHMARK_CAPTURE(UpdateBigShop, EmptyShelves, false)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateBigShop, FullShelves, true)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void EncodeBigShop(benchmark::State& state) {
  Driver driver;
  StageBigShop(driver);
  StageStock();
  for ([[maybe_unused]] auto save : state) {
    benchmark::DoNotOptimize(Quornfield::RackManager::Instance()->GetDataJsonStringToSave());
  }
}
BENCHMARK(EncodeBigShop)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
