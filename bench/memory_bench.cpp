// Whether memory grows while the busiest shop trades day after day, or while its world is reloaded again and again.
// After every round the heap in use and the resident memory are read. The counters give them after the first round
// and after the last, in MB, and the trend over the rounds that follow the first, in MB a round: a leak shows as a
// steady rise, while a shop that changes from day to day makes them wander.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <vector>

#include "core/static_data_manager.h"
#include "monetization/splash_screen_manager.h"
#include "playtest/driver.h"
#include "playtest/shopkeeper.h"
#include "playtest/staging_store.h"

namespace Tillory::Playtest {
namespace {

constexpr double kMb = 1024.0 * 1024.0;

struct Footprint {
  double heapMb = 0;
  double rssMb = 0;
};

Footprint Now() {
  const struct mallinfo2 heap = mallinfo2();
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return {static_cast<double>(heap.uordblks + heap.hblkhd) / kMb,
          static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMb};
}

// The least-squares slope of the readings against their round.
double Trend(const std::vector<Footprint>& readings, double Footprint::* of) {
  const double n = static_cast<double>(readings.size());
  double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    const double x = static_cast<double>(i), y = readings[i].*of;
    sumX += x;
    sumY += y;
    sumXY += x * y;
    sumXX += x * x;
  }
  const double spread = n * sumXX - sumX * sumX;
  return spread > 0 ? (n * sumXY - sumX * sumY) / spread : 0;
}

void MeasureRounds(benchmark::State& state, const std::function<void()>& round) {
  round();
  std::vector<Footprint> readings{Now()};
  for ([[maybe_unused]] auto next : state) {
    round();
    readings.push_back(Now());
  }
  state.counters = {{"firstHeapMb", readings.front().heapMb},
                    {"lastHeapMb", readings.back().heapMb},
                    {"heapMbPerRound", Trend(readings, &Footprint::heapMb)},
                    {"firstRssMb", readings.front().rssMb},
                    {"lastRssMb", readings.back().rssMb},
                    {"rssMbPerRound", Trend(readings, &Footprint::rssMb)}};
}

// A round is a day kept by the shopkeeper bot, with a frame drawn at its end.
void TenDaysOfTheFullStore(benchmark::State& state) {
  Driver driver;
  StageFullStore(driver);
  MeasureRounds(state, [&driver] {
    KeepShop(driver, 1);
    driver.Draw();
  });
}
BENCHMARK(TenDaysOfTheFullStore)->Iterations(9)->Unit(benchmark::kSecond);

// A round is the game's own reload of the world, as when a cloud copy comes in, until the splash has gone and the
// shop is drawn again.
void TwentyReloadsOfTheFullStore(benchmark::State& state) {
  Driver driver;
  StageFullStore(driver);
  MeasureRounds(state, [&driver] {
    StaticDataManager::ReloadWorld();
    driver.Step();
    driver.WaitUntil("the reloaded shop", 60, [] { return !*Quornfield::SplashScreenManager::isLoading; });
    driver.Wait(1);
    driver.Draw();
  });
}
BENCHMARK(TwentyReloadsOfTheFullStore)->Iterations(19)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tillory::Playtest
