/*
 * Measures frame rate and play time in each frame, and reads memory every 2 seconds. Update
 * gathers frames until updateInterval has run down, then TakeSample turns them into one rate. The
 * minimum, maximum and average take in samples only once the 1.5 seconds after Start are over.
 */
#include "hub/performance_overlays.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kWarmUpSeconds = 1.5f;
constexpr float kMemoryInterval = 2;
}  // namespace

void FPSDisplay::Awake() { Application::SetTargetFrameRate(targetFps); }

void FPSDisplay::Start() {
  PlayTime = 0;
  timeleft = updateInterval;
  Invoke("StartCalculationWithDelay", kWarmUpSeconds, [this] { StartCalculationWithDelay(); });
}

void FPSDisplay::Update() {
  const float delta = Time::Delta();
  // A paused frame takes no time, and would make the rate infinite.
  if (delta <= 0) return;
  // The scale cancels out of the scaled delta: at scale 0.5, a delta of 0.01 counts as 50 frames a
  // second, not 100.
  accum += Time::Scale() / delta;
  ++frames;
  timeleft -= delta;
  if (timeleft <= 0) TakeSample();

  PlayTime += delta;
  const int seconds = static_cast<int>(PlayTime);
  PlayTimeText->SetText(fmt::format("Play Time: {:02}:{:02}", seconds / 60, seconds % 60));
}

void FPSDisplay::TakeSample() {
  // The mean of the single rates, so frames at 60 and 30 give 45. Update counts a frame before it
  // calls this, so the divisor is at least 1.
  currentFPS = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
  timeleft = updateInterval;
  const int sample = RoundToInt(currentFPS);
  if (StartCalculation) {
    MinFPS = std::min(MinFPS, sample);
    MaxFPS = std::max(MaxFPS, sample);
    TFPS += sample;
    // The counter starts at 1 and rises after the division. Whole numbers drop the fraction:
    // samples of 60 and 61 average 60.
    AvgFPS = TFPS / AVGCounter++;
  }
  text->SetText(fmt::format("FPS: {} ({} ms)\nAvg FPS: {}\nMax FPS: {} | Min FPS: {}", sample,
                            RoundToInt(1000 / currentFPS), AvgFPS, MaxFPS, MinFPS));
}

void FPSDisplay::ResetFPS() {
  MinFPS = kNoMinimum;
  MaxFPS = 0;
}

Routine MemoryProfilerDisplay::Refresh() {
  for (;;) {
    const auto [allocated, reserved] = Service<Device>().MemoryInUse();
    text->SetText(fmt::format("Allocated: {}MBs \nReserved: {}MBs", RoundToInt(allocated), RoundToInt(reserved)));
    co_await Seconds(kMemoryInterval);
  }
}

}  // namespace Tillory::Quornfield
