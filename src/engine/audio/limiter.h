// The last stage of the mix: holds stereo under a ceiling when several sounds peak together, looking a moment
// ahead so that it turns down before the peak rather than clipping it. Under the ceiling it leaves the sound alone.
#pragma once

#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace Tillory {

class Limiter {
 public:
  // -2 dBFS, which keeps the peaks between the samples under -1 dBFS too.
  static constexpr float kCeiling = 0.794f;

  explicit Limiter(int sampleRate);

  // Interleaved stereo, in place. What comes out is as late as the look-ahead, 2 ms.
  void Process(std::span<float> stereo);

 private:
  struct Frame {
    float left = 0, right = 0, needed = 1;
  };

  float attack;
  float release;
  size_t lookAhead;
  std::vector<Frame> delay;
  size_t next = 0;
  // The frames in the window whose gains could still be the smallest, oldest and smallest first.
  std::deque<std::pair<size_t, float>> lowest;
  size_t count = 0;
  float gain = 1;
};

}  // namespace Tillory
