/*
 * Renders a loopback device in step with the time it is given and appends the frames to a wave
 * file.
 */
#include "playtest/sound_recorder.h"

#include <cmath>

namespace Tillory::Playtest {
namespace {
// Longer than any fade on leaving the app.
constexpr double kLeavingSeconds = 0.5;
}  // namespace

SoundRecorder::SoundRecorder(const std::filesystem::path& file) : writer(file, kSampleRate, 2) {}

void SoundRecorder::Play(double seconds) {
  owed += seconds * kSampleRate;
  const double frames = std::floor(owed);
  // Only whole frames can be rendered: 800.5 owed writes 800 and carries 0.5 over.
  owed -= frames;
  writer.Write(device.Render(static_cast<int>(frames)));
}

void SoundRecorder::Leave() { Play(kLeavingSeconds); }

void SoundRecorder::Close() { writer.Close(); }

}  // namespace Tillory::Playtest
