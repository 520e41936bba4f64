/*
 * Turns calls on clips and sources into queued requests that carry their ids. Whether a source is
 * playing is reckoned here from the end time that Play sets and Stop clears, without asking the
 * device. Volume and pitch changes are posted only while that time runs; otherwise the next Play
 * carries them.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/base/math.h"
#include "engine/base/time.h"

namespace Tillory {
namespace {

using AudioOutput::Post;
using Kind = AudioOutput::Request::Kind;

constexpr float kMinPitch = 0.01f;

// Direction is dropped, and the floor keeps Play from dividing by zero: a 2 s clip at pitch 0 is
// reckoned to last 200 s.
float SpeedOf(float pitch) { return std::max(std::abs(pitch), kMinPitch); }

// Never reset: the device may outlive an engine, and must not confuse the next one's sounds with the last's.
int NewId() {
  static int last = 0;
  return ++last;
}

}  // namespace

AudioClip::AudioClip(float lengthSeconds, std::function<std::vector<float>()> render)
    : id(NewId()), seconds(lengthSeconds) {
  Post({.kind = Kind::LoadClip, .clip = id, .render = std::move(render)});
}

AudioClip::~AudioClip() { Post({.kind = Kind::FreeClip, .clip = id}); }

AudioSource::AudioSource() : id(NewId()) {}

AudioSource::~AudioSource() { Post({.kind = Kind::FreeSource, .source = id}); }

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  if (IsPlaying()) Post({.kind = Kind::SetVolume, .source = id, .volume = volume});
}

void AudioSource::SetPitch(float value) {
  if (pitch == value) return;
  pitch = value;
  if (IsPlaying()) Post({.kind = Kind::SetPitch, .source = id, .pitch = SpeedOf(pitch)});
}

void AudioSource::Play() {
  if (!clip) return;
  const float speed = SpeedOf(pitch);
  endTime = loop ? std::numeric_limits<float>::infinity() : Time::RealNow() + clip->seconds / speed;
  // Positional, so the values must follow the order in which Request declares its fields.
  Post({Kind::Play, id, clip->id, volume, speed, loop, fade});
}

void AudioSource::Stop() {
  endTime = 0;
  Post({.kind = Kind::Stop, .source = id, .fade = fade});
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < endTime; }

void AudioSource::OnApplicationPause(bool paused) {
  Post({.kind = paused ? Kind::Pause : Kind::Resume, .source = id, .fade = fade});
}

}  // namespace Tillory
