// What clips and sources ask of the open AudioDevice. Every request is queued for its thread; without a device it is
// dropped.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Tillory::AudioOutput {

struct Request {
  enum class Kind { LoadClip, FreeClip, Play, Stop, SetVolume, SetPitch, Pause, Resume, FreeSource, Render };

  Kind kind;
  int source = 0;
  int clip = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // Seconds over which Play fades in, and Stop, Pause and Resume fade.
  float fade = 0;
  std::function<std::vector<float>()> render;
  // Render: frames wanted, and where the interleaved stereo samples go.
  int frames = 0;
  std::shared_ptr<std::promise<std::vector<float>>> rendered;
};

void Post(Request request);

}  // namespace Tillory::AudioOutput
