// The state behind Time. Only the engine's frame writes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Tillory {

// The wall clock, and how far local time is ahead of it.
struct WallTime {
  std::chrono::sys_time<std::chrono::milliseconds> utc;
  std::chrono::seconds localOffset{0};
};

// Where a wall clock that is not the machine's begins.
inline constexpr std::chrono::sys_time<std::chrono::milliseconds> kVirtualEpoch =
    std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(10);

struct Clock {
  static Clock& Get();

  void Advance(float realSeconds);
  WallTime Wall() const;

  // Sums are doubles: a float would stop counting frames properly after a few hours.
  double now = 0;
  double realNow = 0;
  double worldLoadedAt = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  std::function<WallTime()> wallClock;
};

}  // namespace Tillory
