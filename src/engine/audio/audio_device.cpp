#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

namespace Tillory {
namespace {

using AudioOutput::Request;

// The open sound card. It lives on the audio thread, as opening it and rendering clips both take longer than a frame.
class Card {
 public:
  Card() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }

  ~Card() {
    for (auto& [id, source] : sources) alDeleteSources(1, &source);
    for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  void Serve(const Request& request) {
    if (!context) return;
    switch (request.kind) {
      case Request::Kind::LoadClip:
        return Load(request);
      case Request::Kind::FreeClip:
        return Free(request.clip);
      case Request::Kind::Play:
        return Play(request);
      default:
        if (const auto found = sources.find(request.source); found != sources.end()) Control(found->second, request);
    }
  }

 private:
  static ALint Property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
  }

  void Load(const Request& request) {
    std::vector<int16_t> samples;
    for (float sample : request.render())
      samples.push_back(static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    ALuint& buffer = buffers[request.clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 kSampleRate);
  }

  void Free(int clip) {
    const auto entry = buffers.extract(clip);
    if (!entry) return;
    for (const auto& [id, source] : sources) {
      if (static_cast<ALuint>(Property(source, AL_BUFFER)) != entry.mapped()) continue;
      alSourceStop(source);
      alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &entry.mapped());
  }

  void Play(const Request& request) {
    ALuint& source = sources[request.source];
    if (source == 0) alGenSources(1, &source);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers[request.clip]));
    alSourcei(source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, request.volume);
    alSourcef(source, AL_PITCH, request.pitch);
    alSourcePlay(source);
  }

  void Control(ALuint source, const Request& request) {
    using enum Request::Kind;
    if (request.kind == Stop) alSourceStop(source);
    if (request.kind == SetVolume) alSourcef(source, AL_GAIN, request.volume);
    if (request.kind == Pause) alSourcePause(source);
    if (request.kind == Resume && Property(source, AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source);
    if (request.kind == FreeSource) {
      alDeleteSources(1, &source);
      sources.erase(request.source);
    }
  }

  ALCdevice* const device;
  ALCcontext* const context;
  std::map<int, ALuint> buffers;
  std::map<int, ALuint> sources;
};

class AudioThread {
 public:
  void Post(Request request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    posted.notify_one();
  }

 private:
  void Run(const std::stop_token& stop) {
    Card card;
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !requests.empty(); }) && !stop.stop_requested()) {
      const Request request = std::move(requests.front());
      requests.pop_front();
      lock.unlock();
      card.Serve(request);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Request> requests;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

// Belongs to the open AudioDevice, which outlives the engine and its statics.
std::unique_ptr<AudioThread> audioThread;

}  // namespace

AudioDevice::AudioDevice() { audioThread = std::make_unique<AudioThread>(); }

AudioDevice::~AudioDevice() { audioThread.reset(); }

void AudioOutput::Post(Request request) {
  if (audioThread) audioThread->Post(std::move(request));
}

}  // namespace Tillory
