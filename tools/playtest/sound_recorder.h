// Records what the speakers would play, mixed by the sound library, in step with the virtual clock.
#pragma once

#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/wave_file.h"

namespace Tillory::Playtest {

class SoundRecorder {
 public:
  static constexpr int kSampleRate = 48000;

  // Make it before the game, which then plays on it. Throws FileError.
  explicit SoundRecorder(const std::filesystem::path& file);

  // Renders what the given time played.
  void Play(double seconds);
  // Renders the fade that leaving the app starts.
  void Leave();
  // After the game has closed. Throws FileError.
  void Close();

 private:
  AudioDevice device{AudioDevice::Loopback{kSampleRate}};
  WaveWriter writer;
  double owed = 0;
};

}  // namespace Tillory::Playtest
