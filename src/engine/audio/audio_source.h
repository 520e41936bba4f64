// Plays one clip at a time, heard the same everywhere in the world.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Tillory {

inline constexpr int kSampleRate = 44100;

class AudioClip {
 public:
  // `render` gives mono samples in -1..1. It runs on the audio thread, and only if there is a device to hear it on.
  AudioClip(float lengthSeconds, std::function<std::vector<float>()> render);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const int id;
  const float seconds;
};

class AudioSource : public Component {
 public:
  // These four are read by Play.
  std::shared_ptr<AudioClip> clip;
  float pitch = 1;
  bool loop = false;
  // Seconds over which the sound fades in on Play, and out on Stop and when the app pauses. Pausing always takes a
  // moment, so that no wave is cut off in its middle.
  float fade = 0;

  AudioSource();
  ~AudioSource() override;

  float Volume() const { return volume; }
  void SetVolume(float value);
  // Also while it plays; a loop's speed, and so the pace of its pattern, follows.
  void SetPitch(float value);
  // From the start of the clip.
  void Play();
  void Stop();
  // By the engine's clock, so that the game behaves the same with and without a device.
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

  const int id;
  float volume = 1;
  float endTime = 0;
};

}  // namespace Tillory
