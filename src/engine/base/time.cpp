/*
 * Keeps the program's one clock and answers questions about time from it. Engine::Frame calls
 * Advance before input, physics and updates, so they all see the same frame's time.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/app_static.h"
#include "engine/base/clock.h"

namespace Tillory {

namespace {
// After a longer stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

AppStatic<Clock> theClock;
}  // namespace

Clock& Clock::Get() { return *theClock; }

void Clock::Advance(float realSeconds) {
  // A stall of 0.5 s at scale 0.5 gives a realDelta of 0.1 and a delta of 0.05, while realNow
  // still gains the whole 0.5.
  realDelta = std::min(realSeconds, kLongestFrame);
  delta = realDelta * scale;
  realNow += realSeconds;
  now += delta;
  ++frame;
}

WallTime Clock::Wall() const {
  if (wallClock) return wallClock();
  // Follows realNow, so the time away that Engine::Resume adds moves this date too.
  return {kVirtualEpoch + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(realNow))};
}

namespace Time {

float Now() { return static_cast<float>(theClock->now); }
float Delta() { return theClock->delta; }
float RealNow() { return static_cast<float>(theClock->realNow); }
float RealDelta() { return theClock->realDelta; }
float SinceWorldLoad() { return static_cast<float>(theClock->now - theClock->worldLoadedAt); }
int64_t FrameCount() { return theClock->frame; }
float Scale() { return theClock->scale; }
// A negative scale becomes 0: game time can stand still but not be scaled backwards.
void SetScale(float scale) { theClock->scale = std::max(scale, 0.0f); }

std::chrono::sys_time<std::chrono::milliseconds> UtcNow() { return theClock->Wall().utc; }

std::chrono::local_time<std::chrono::milliseconds> LocalNow() {
  const WallTime wall = theClock->Wall();
  return std::chrono::local_time<std::chrono::milliseconds>(wall.utc.time_since_epoch() + wall.localOffset);
}

}  // namespace Time
}  // namespace Tillory
