#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace Tillory {
namespace {

constexpr float kLookAheadSeconds = 0.002f;
constexpr float kAttackSeconds = 0.0005f;
constexpr float kReleaseSeconds = 0.1f;

float Coefficient(float seconds, int sampleRate) {
  return 1 - std::exp(-1 / (seconds * static_cast<float>(sampleRate)));
}

}  // namespace

Limiter::Limiter(int sampleRate)
    : attack(Coefficient(kAttackSeconds, sampleRate)),
      release(Coefficient(kReleaseSeconds, sampleRate)),
      lookAhead(static_cast<size_t>(kLookAheadSeconds * static_cast<float>(sampleRate)) + 1),
      delay(lookAhead) {}

void Limiter::Process(std::span<float> stereo) {
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    const float needed = peak > kCeiling ? kCeiling / peak : 1;
    while (!lowest.empty() && lowest.back().second >= needed) lowest.pop_back();
    lowest.emplace_back(count, needed);
    while (lowest.front().first + lookAhead <= count) lowest.pop_front();
    ++count;

    // Turns down ahead of the loudest frame to come, and back up slowly after it.
    const float target = lowest.front().second;
    gain += (target - gain) * (target < gain ? attack : release);
    const Frame out = delay[next];
    delay[next] = {stereo[i], stereo[i + 1], needed};
    next = (next + 1) % lookAhead;
    // However sudden the peak, the frame that leaves is never over the ceiling.
    const float applied = std::min(gain, out.needed);
    stereo[i] = out.left * applied;
    stereo[i + 1] = out.right * applied;
  }
}

}  // namespace Tillory
