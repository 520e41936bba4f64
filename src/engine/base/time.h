// The clocks. All of them are fed by the engine, so a test can play a day in seconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace Tillory::Time {

inline constexpr float kFixedStep = 0.02f;

// Game time: seconds since launch, slowed by the time scale.
float Now();
float Delta();
// Real time: seconds since launch whatever the time scale, time spent in the background included.
float RealNow();
float RealDelta();
// Game seconds since the present world was built.
float SinceWorldLoad();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

// The wall clock, which the player can set back.
std::chrono::sys_time<std::chrono::milliseconds> UtcNow();
std::chrono::local_time<std::chrono::milliseconds> LocalNow();

}  // namespace Tillory::Time
