// The sound output. It is open while this object lives; without one, or without a sound card, the game is silent.
#pragma once

#include <vector>

namespace Tillory {

class AudioDevice {
 public:
  // Renders only when asked, into memory, as the sound card would have played it: for recording and measuring.
  struct Loopback {
    int sampleRate = 48000;
  };

  // Returns at once and never fails: the device is opened in the background. Make it before the Engine.
  AudioDevice();
  explicit AudioDevice(Loopback loopback);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // A loopback device's next `frames` of stereo, interleaved, with every request made before this one heard. Waits
  // for the clips to be rendered. Empty without a loopback device.
  std::vector<float> Render(int frames);
};

}  // namespace Tillory
