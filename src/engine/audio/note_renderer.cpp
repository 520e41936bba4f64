/*
 * RenderNote picks a generator, Tone or BandNoise, and Play runs it one sample at a time. Play
 * owns what both have in common: the bending of the pitch, the envelope and the final scaling. A
 * generator needs only a Next that takes the pitch of the moment and the time, and it keeps its
 * own phase or filter state between calls. Samples must therefore be asked for in order.
 */
#include "engine/audio/note_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace Tillory {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kTurn = 2 * kPi;
constexpr float kHighestHertz = 12'000;
constexpr float kVibratoHertz = 5.5f;
constexpr float kOvertoneLevel = 0.4f;
constexpr float kFormantWidthHertz = 130;
constexpr int kVoiceHarmonics = 30;

float Semitones(float count) { return std::exp2(count / 12); }

// A time constant of 0 means no fading. Otherwise the level is down to about 0.37 after one time
// constant.
float Fade(float time, float timeConstant) { return timeConstant > 0 ? std::exp(-time / timeConstant) : 1; }

std::vector<float> HarmonicsOf(const Instrument& instrument, float hertz) {
  // Formants win over harmonics. Each adds 2 to a harmonic right on it and 1 to one that is 130 Hz
  // away, on top of the buzz's own 1 / multiple.
  if (instrument.formants.empty()) return instrument.harmonics;
  std::vector<float> strengths;
  for (float multiple = 1; multiple <= kVoiceHarmonics; ++multiple) {
    float resonance = 1 / multiple;
    for (float formant : instrument.formants) {
      const float distance = (hertz * multiple - formant) / kFormantWidthHertz;
      resonance += 2 / (1 + distance * distance);
    }
    // Falling slower than the pitch alone would, so that the formants, and not only the pitch, are heard.
    strengths.push_back(resonance / std::sqrt(multiple));
  }
  return strengths;
}

// One period of the tone above its fundamental, without the harmonics that would be shrill or fold back.
class UpperHarmonics {
 public:
  UpperHarmonics(const std::vector<float>& strengths, float hertz) {
    // Starts at the second harmonic, since Tone adds the fundamental itself. At 440 Hz the 27th,
    // 11880 Hz, is the last one let in.
    for (size_t i = 1; i < strengths.size() && hertz * static_cast<float>(i + 1) < kHighestHertz; ++i) {
      for (size_t n = 0; n <= kSize; ++n)
        table[n] += strengths[i] * std::sin(kTurn * static_cast<float>(n * (i + 1)) / kSize);
    }
  }

  float At(float phase) const {
    const float position = phase * kSize;
    // Keeps index + 1 inside the table should the phase round up to 1. The extra last entry closes
    // the period for the interpolation.
    const size_t index = std::min(static_cast<size_t>(position), kSize - 1);
    return Lerp(table[index], table[index + 1], position - static_cast<float>(index));
  }

 private:
  static constexpr size_t kSize = 1024;
  std::array<float, kSize + 1> table{};
};

class Tone {
 public:
  // The members are initialised in the order they are declared, so strengths must stay declared
  // before upper, which is built from it. The instrument is held by reference and must outlive the
  // tone.
  Tone(const Instrument& played, float hertz)
      : instrument(played), strengths(HarmonicsOf(played, hertz)), upper(strengths, hertz) {}

  float Next(float hertz, float time) {
    // The phase is accumulated, not computed from time, so the wave stays unbroken while vibrato
    // or a slide changes the pitch.
    phase = Repeat(phase + hertz * kSampleSeconds, 1);
    overtonePhase = Repeat(overtonePhase + hertz * instrument.overtone * kSampleSeconds, 1);
    const float colour = upper.At(phase) + kOvertoneLevel * std::sin(kTurn * overtonePhase);
    // Only the colour fades with mellow; the fundamental keeps its level. An overtone of 0 leaves
    // its phase at 0 and so adds nothing.
    return strengths.front() * std::sin(kTurn * phase) + colour * Fade(time, instrument.mellow);
  }

 private:
  const Instrument& instrument;
  std::vector<float> strengths;
  UpperHarmonics upper;
  float phase = 0;
  float overtonePhase = 0;
};

// White noise through a state-variable band-pass filter, which stays stable while its pitch slides.
class BandNoise {
 public:
  // Seeded from the pitch, so the same note gives the same noise at each rendering. Sharpness must
  // not be 0, which RenderNote's test ensures.
  BandNoise(float sharpness, float hertz) : damping(1 / sharpness), random(static_cast<uint64_t>(hertz)) {}

  float Next(float hertz, float /*time*/) {
    // The cap keeps the tangent well away from its pole at half the sample rate.
    const float g = std::tan(kPi * std::min(hertz, kHighestHertz) * kSampleSeconds);
    const float band = (bandState + g * (random.Range(-1.0f, 1.0f) - lowState)) / (1 + g * (g + damping));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    return band;
  }

 private:
  float damping;
  Rng random;
  float bandState = 0;
  float lowState = 0;
};

template <class Generator>
std::vector<float> Play(Generator generator, const Instrument& instrument, float hertz, float held, float slide) {
  const float length = held + instrument.release;
  std::vector<float> samples(static_cast<size_t>(length * kSampleRate));
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // The slide is complete when the held time ends and stays there through the release: 12
    // semitones are 6 at the halfway point.
    const float bend = slide * Clamp01(time / held) + instrument.vibrato * std::sin(kTurn * kVibratoHertz * time);
    // Attack and release are divisors here and must be above zero; Score checks both before it
    // renders.
    const float envelope = SmoothStep(time / instrument.attack) * Fade(time, instrument.decay) *
                           SmoothStep((length - time) / instrument.release);
    samples[i] = generator.Next(hertz * Semitones(bend), time) * envelope;
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Every note peaks at 1, so that a track's gain means the same on every instrument.
  for (float& sample : samples) sample = peak > 0 ? sample / peak : 0;
  return samples;
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, float hertz, float heldSeconds, float slideSemitones) {
  if (instrument.noise > 0)
    return Play(BandNoise(instrument.noise, hertz), instrument, hertz, heldSeconds, slideSemitones);
  return Play(Tone(instrument, hertz), instrument, hertz, heldSeconds, slideSemitones);
}

}  // namespace Tillory
