/*
 * Feeds a limiter a tone that turns too loud for a tenth of a second, then measures peaks by
 * stretch of time: before the burst, within it and well after it.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/math.h"

namespace Tillory {
namespace {

constexpr int kRate = 48000;

// A stereo tone, `loud` times as strong from `from` to `to` seconds.
std::vector<float> Tone(float level, float loud, float from, float to, float seconds) {
  std::vector<float> stereo;
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float sample = level * (time >= from && time < to ? loud : 1) * std::sin(2 * kPi * 997 * time);
    stereo.insert(stereo.end(), {sample, -sample});
  }
  return stereo;
}

float PeakBetween(const std::vector<float>& stereo, float from, float to) {
  float peak = 0;
  // Two samples make a frame, so the doubling follows the cast to a whole frame: 0.1 s is frame
  // 4800, index 9600.
  for (size_t i = static_cast<size_t>(from * kRate) * 2; i < static_cast<size_t>(to * kRate) * 2; ++i)
    peak = std::max(peak, std::abs(stereo[i]));
  return peak;
}

TEST(Limiter, HoldsPeaksUnderTheCeilingAndLeavesTheRestAlone) {
  Limiter limiter(kRate);
  std::vector<float> sound = Tone(0.5f, 2.5f, 0.5f, 0.6f, 2);
  // In two pieces, as a sound card asks for it.
  limiter.Process(std::span(sound).first(sound.size() / 3));
  // The cut falls at sample 64000 of 192000, an even number, so no stereo pair is split; that is
  // 0.67 s, shortly after the burst of 0.5 * 2.5 = 1.25 ends.
  limiter.Process(std::span(sound).subspan(sound.size() / 3));
  EXPECT_NEAR(PeakBetween(sound, 0.1f, 0.5f), 0.5f, 1e-3f);
  EXPECT_LE(PeakBetween(sound, 0, 2), Limiter::kCeiling + 1e-6f);
  EXPECT_GT(PeakBetween(sound, 0.52f, 0.6f), 0.95f * Limiter::kCeiling);
  EXPECT_NEAR(PeakBetween(sound, 1.5f, 2), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Tillory
