/*
 * Plays sounds through OpenAL from an audio thread. Other threads reach it by posting Requests:
 * AudioThread queues them, and its loop hands them in order to Card, which owns the OpenAL device,
 * sources and buffers. Card keeps a Voice for each source and moves the fades in Tick, by the
 * steady clock for a sound card or by the frames rendered for a loopback. Opening an AudioDevice
 * starts the thread, and closing it joins the thread before SDL's audio is shut down.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"

namespace Tillory {
namespace {

using AudioOutput::Request;
using Kind = Request::Kind;

// Long enough that stopping in the middle of a wave makes no click.
constexpr float kClickFreeSeconds = 0.015f;
// How often a fade moves its gain: small steps, which the library smooths further.
constexpr std::chrono::milliseconds kFadeTick{5};
// At 48000 frames a second a slice is about 2.7 ms, which is how finely fades move in a recording.
constexpr int kLoopbackSliceFrames = 128;
constexpr int kOutputRate = 48000;
constexpr Uint16 kOutputFrames = 512;

// The library pans a mono source to the middle 4.5 dB down on each speaker: this gives it back, and 3 dB more, so
// that sounds at their volumes (at most 1) reach the loudness of a phone game at the players' first volumes.
constexpr float kCentreGain = 1.679f;
constexpr float kMixGain = 1.413f;

// SDL's sound is open, from the main thread, while an AudioDevice for a sound card lives.
bool hasOutput = false;

// A source and where its fade stands.
struct Voice {
  enum class After { Nothing, Stop, Pause };

  ALuint source = 0;
  float volume = 1;
  // The fade's factor in 0..1, kept apart from `volume`. The source's gain is their product:
  // volume 0.5 at level 0.4 gives 0.2.
  float level = 1;
  float target = 1;
  float perSecond = 0;
  After after = After::Nothing;

  // Exact comparison works because Tick clamps each step to the target.
  bool Fading() const { return level != target; }
};

ALint Property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

ALCdevice* OpenLoopback() {
  const auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  return open ? open(nullptr) : nullptr;
}

// The open sound card. It lives on the audio thread, as opening it and rendering clips both take longer than a frame.
// The library mixes into memory, and the card or a recording takes the mix through the limiter, so that what is
// recorded is what is heard. Without a card that SDL can open, the library plays on its own.
class Card {
 public:
  explicit Card(std::optional<AudioDevice::Loopback> loopback)
      : isLoopback(loopback.has_value()), rate(loopback ? loopback->sampleRate : kOutputRate) {
    // The output opens first, since it may settle on another rate, which the loopback context
    // below then takes over.
    if (!loopback && hasOutput) OpenOutput();
    const bool mixesHere = isLoopback || output != 0;
    device = mixesHere ? OpenLoopback() : alcOpenDevice(nullptr);
    if (!device) return;
    // The library's limiter is on when it plays on its own, and off when the mix is taken here,
    // where Mix and Render run the Limiter instead.
    const ALCint ownAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         rate,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE,
                                         ALC_OUTPUT_LIMITER_SOFT,
                                         ALC_FALSE,
                                         0};
    context = alcCreateContext(device, mixesHere ? loopbackAttributes : ownAttributes);
    if (context) alcMakeContextCurrent(context);
    // The listener's gain multiplies every source: 1.679 * 1.413 is about 2.37.
    if (context) alListenerf(AL_GAIN, kCentreGain * kMixGain);
    if (mixesHere) {
      renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    }
    // SDL opens a device paused. It starts only now, as its callback needs the device,
    // `renderSamples` and the limiter in place.
    if (output != 0 && context && renderSamples) SDL_PauseAudioDevice(output, 0);
  }

  ~Card() {
    // Closed first, so that no callback is mixing while the device goes. Sources then go before
    // buffers, because OpenAL refuses to delete a buffer that a source still holds.
    if (output != 0) SDL_CloseAudioDevice(output);
    for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
    for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  bool IsFading() const {
    return std::ranges::any_of(voices, [](const auto& entry) { return entry.second.Fading(); });
  }

  void Serve(const Request& request) {
    // Comes before the context check: the caller is blocked on the promise, so it must be answered
    // even when no sound can be made.
    if (request.kind == Kind::Render) return Render(request);
    if (!context) return;
    // Charges the time gone by to the fades already running. Without it, a fade begun after 3 idle
    // seconds would take them as its first step and jump to its end.
    Tick();
    switch (request.kind) {
      case Kind::LoadClip:
        return Load(request);
      case Kind::FreeClip:
        return Free(request.clip);
      case Kind::Play:
        return Play(request);
      default:
        // A source gets its voice at its first Play; until then, other requests for it are
        // dropped.
        if (const auto found = voices.find(request.source); found != voices.end()) Control(found, request);
    }
  }

  // Moves every fade to where it stands now.
  void Tick() {
    const double now = Now();
    const auto seconds = static_cast<float>(now - lastTick);
    lastTick = now;
    for (auto& [id, voice] : voices) {
      if (!voice.Fading()) continue;
      const float step = voice.perSecond * seconds;
      voice.level = voice.level < voice.target ? std::min(voice.level + step, voice.target)
                                               : std::max(voice.level - step, voice.target);
      alSourcef(voice.source, AL_GAIN, voice.volume * voice.level);
      // Only a fade that has just come down to 0 goes on to stop or pause its source.
      if (voice.Fading() || voice.level > 0) continue;
      if (voice.after == Voice::After::Stop) alSourceStop(voice.source);
      if (voice.after == Voice::After::Pause) alSourcePause(voice.source);
      voice.after = Voice::After::Nothing;
    }
  }

 private:
  // SDL asks for sound on a thread of its own; the library may mix there while this thread changes its sources.
  void OpenOutput() {
    // Opening where there is no card would only fill the log with the sound system's complaints.
    if (SDL_GetNumAudioDevices(0) == 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kOutputFrames;
    wanted.callback = [](void* card, Uint8* stream, int bytes) {
      static_cast<Card*>(card)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    };
    wanted.userdata = this;
    SDL_AudioSpec got{};
    output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (output == 0) return;
    rate = got.freq;
    limiter = Limiter(rate);
  }

  void Mix(float* stereo, int frames) {
    renderSamples(device, stereo, frames);
    limiter.Process({stereo, static_cast<size_t>(frames) * 2});
  }

  double Now() const {
    // A loopback's time is what it has rendered, so its fades do not depend on how fast the
    // machine is.
    if (isLoopback) return static_cast<double>(framesRendered) / rate;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  static void FadeTo(Voice& voice, float target, float seconds, Voice::After after) {
    voice.target = target;
    voice.after = after;
    // The rate covers the whole range 0..1 in `seconds`, so a part takes its share: a 0.5 second
    // fade moves 2 a second and falls from 0.4 in 0.2 seconds. Anything shorter than
    // kClickFreeSeconds, 0 included, is stretched to it.
    voice.perSecond = 1 / std::max(seconds, kClickFreeSeconds);
  }

  void Load(const Request& request) {
    std::vector<int16_t> samples;
    // Samples are clamped before the cast, which could not hold them otherwise: 1.5 becomes 32767.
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
    // OpenAL will not delete a buffer in use, so each source that holds it is stopped and lets go
    // of it first.
    for (auto& [id, voice] : voices) {
      if (static_cast<ALuint>(Property(voice.source, AL_BUFFER)) != entry.mapped()) continue;
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      voice.level = voice.target = 1;
    }
    alDeleteBuffers(1, &entry.mapped());
  }

  void Play(const Request& request) {
    Voice& voice = voices[request.source];
    if (voice.source == 0) alGenSources(1, &voice.source);
    // A source must be stopped before its buffer can be changed.
    alSourceStop(voice.source);
    voice.volume = request.volume;
    voice.level = request.fade > 0 ? 0 : 1;
    FadeTo(voice, 1, request.fade, Voice::After::Nothing);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffers[request.clip]));
    alSourcei(voice.source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_GAIN, voice.volume * voice.level);
    alSourcef(voice.source, AL_PITCH, request.pitch);
    alSourcePlay(voice.source);
  }

  void Control(std::map<int, Voice>::iterator found, const Request& request) {
    Voice& voice = found->second;
    const bool playing = Property(voice.source, AL_SOURCE_STATE) == AL_PLAYING;
    switch (request.kind) {
      case Kind::Stop:
        if (playing && request.fade > 0) return FadeTo(voice, 0, request.fade, Voice::After::Stop);
        alSourceStop(voice.source);
        voice.level = voice.target = 1;
        return;
      case Kind::SetVolume:
        voice.volume = request.volume;
        return alSourcef(voice.source, AL_GAIN, voice.volume * voice.level);
      case Kind::SetPitch:
        return alSourcef(voice.source, AL_PITCH, request.pitch);
      case Kind::Pause:
        // A voice that is fading out to stop stays on that course, and Resume does not bring it
        // back.
        if (playing && voice.after != Voice::After::Stop) FadeTo(voice, 0, request.fade, Voice::After::Pause);
        return;
      case Kind::Resume:
        // Resume may arrive while the pause is still fading: the source then still plays, and the
        // level turns round from where it is. A source whose pause is complete plays on from level
        // 0.
        if (voice.after == Voice::After::Pause || Property(voice.source, AL_SOURCE_STATE) == AL_PAUSED) {
          if (!playing) alSourcePlay(voice.source);
          FadeTo(voice, 1, request.fade, Voice::After::Nothing);
        }
        return;
      case Kind::FreeSource:
        alDeleteSources(1, &voice.source);
        voices.erase(found);
        return;
      default:
        return;
    }
  }

  void Render(const Request& request) {
    std::vector<float> samples(static_cast<size_t>(request.frames) * 2);
    // Cut into slices so that fades advance between them: 300 frames are rendered as 128, 128 and
    // 44.
    for (int done = 0; isLoopback && renderSamples && context && done < request.frames;) {
      Tick();
      const int slice = std::min(kLoopbackSliceFrames, request.frames - done);
      float* const into = samples.data() + static_cast<ptrdiff_t>(done) * 2;
      renderSamples(device, into, slice);
      limiter.Process({into, static_cast<size_t>(slice) * 2});
      done += slice;
      framesRendered += slice;
    }
    if (!renderSamples || !context || !isLoopback) samples.clear();
    request.rendered->set_value(std::move(samples));
  }

  // The order of these members matters: the initializers of `limiter` and `lastTick` read `rate`,
  // `isLoopback` and `framesRendered`, which must be set by then.
  const bool isLoopback;
  int rate;
  SDL_AudioDeviceID output = 0;
  Limiter limiter{rate};
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  int64_t framesRendered = 0;
  double lastTick = Now();
  std::map<int, ALuint> buffers;
  std::map<int, Voice> voices;
};

class AudioThread {
 public:
  explicit AudioThread(std::optional<AudioDevice::Loopback> loopback)
      : thread([this, loopback](const std::stop_token& stop) { Run(stop, loopback); }) {}

  void Post(Request request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    posted.notify_one();
  }

 private:
  void Run(const std::stop_token& stop, std::optional<AudioDevice::Loopback> loopback) {
    Serve(stop, loopback);
    // SDL keeps its error text per thread and frees it only for threads of its own making.
    SDL_TLSCleanup();
  }

  void Serve(const std::stop_token& stop, std::optional<AudioDevice::Loopback> loopback) {
    Card card(loopback);
    const bool realTime = !loopback;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      const auto ready = [this] { return !requests.empty(); };
      // A sound card's fades need timed wake-ups. A loopback's clock stands still between renders,
      // so it can sleep until a request comes.
      if (realTime && card.IsFading()) {
        posted.wait_for(lock, stop, kFadeTick, ready);
      } else {
        posted.wait(lock, stop, ready);
      }
      // Requests still queued at the stop are dropped; Card's destructor frees the sources and
      // buffers.
      if (stop.stop_requested()) break;
      if (requests.empty()) {
        card.Tick();
        continue;
      }
      const Request request = std::move(requests.front());
      requests.pop_front();
      // Serving may take longer than a frame, as when a clip is rendered, and Post must not wait
      // that long for the lock.
      lock.unlock();
      card.Serve(request);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Request> requests;
  // Declared last, so that it starts when the other members exist, and is stopped and joined
  // before they are destroyed.
  std::jthread thread;
};

// Belongs to the open AudioDevice, which outlives the engine and its statics.
std::unique_ptr<AudioThread> audioThread;
bool loopbackOpen = false;

}  // namespace

AudioDevice::AudioDevice() {
  // Set before the thread starts, because Card reads it there.
  hasOutput = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  audioThread = std::make_unique<AudioThread>(std::nullopt);
}

AudioDevice::AudioDevice(Loopback loopback) {
  loopbackOpen = true;
  audioThread = std::make_unique<AudioThread>(loopback);
}

AudioDevice::~AudioDevice() {
  // Joins the audio thread, whose Card closes its SDL device before the subsystem quits below.
  audioThread.reset();
  loopbackOpen = false;
  if (std::exchange(hasOutput, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<float> AudioDevice::Render(int frames) {
  if (!loopbackOpen || !audioThread || frames <= 0) return {};
  auto rendered = std::make_shared<std::promise<std::vector<float>>>();
  auto future = rendered->get_future();
  // Queued behind earlier requests, so the recording has their effect; the call then blocks until
  // the audio thread answers.
  audioThread->Post({.kind = Kind::Render, .frames = frames, .rendered = std::move(rendered)});
  return future.get();
}

void AudioOutput::Post(Request request) {
  if (audioThread) audioThread->Post(std::move(request));
}

}  // namespace Tillory
