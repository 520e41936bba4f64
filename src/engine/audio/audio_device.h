// The sound output. It is open while this object lives; without one, or without a sound card, the game is silent.
#pragma once

namespace Tillory {

class AudioDevice {
 public:
  // Returns at once and never fails: the device is opened in the background. Make it before the Engine.
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
};

}  // namespace Tillory
