// What clips and sources ask of the open AudioDevice. Every request is queued for its thread; without a device it is
// dropped.
#pragma once

#include <functional>
#include <vector>

namespace Tillory::AudioOutput {

struct Request {
  enum class Kind { LoadClip, FreeClip, Play, Stop, SetVolume, Pause, Resume, FreeSource };

  Kind kind;
  int source = 0;
  int clip = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::function<std::vector<float>()> render;
};

void Post(Request request);

}  // namespace Tillory::AudioOutput
