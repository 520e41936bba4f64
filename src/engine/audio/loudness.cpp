/*
 * Filters the samples, gathers their squares into 0.1 s hops, averages the hops over sliding
 * windows and turns the mean power into loudness. Integrated and HighPassLoss pass 0.4 s windows
 * through two gates, while MaxShortTerm takes the loudest 3 s window ungated. The peak and onset
 * measures skip the filters and work on the samples themselves. Averages are taken over power,
 * never over decibels. No state outlives a call.
 */
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Tillory::Loudness {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kShortTermSeconds = 3;
constexpr double kHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
// Cancels the gain that K-weighting has near 1 kHz.
constexpr double kOffset = -0.691;
constexpr double kOnsetBelowPeak = 0.1;  // -20 dB.
constexpr int kOversampling = 4;
constexpr int kInterpolationTaps = 12;  // On each side.

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  // Transposed direct form II. z1 takes in the old z2, so it must be updated first. The state
  // carries over from sample to sample, which is why HopPowers builds new filters for each
  // channel.
  double Next(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of K-weighting, derived for any rate from the analogue shapes behind the standard's 48 kHz ones.
std::vector<Biquad> KWeighting(int sampleRate) {
  constexpr double kShelfGainDb = 3.999843853973347;
  constexpr double kShelfHertz = 1681.974450955533;
  constexpr double kShelfQ = 0.7071752369554196;
  constexpr double kHighPassHertz = 38.13547087602444;
  constexpr double kHighPassQ = 0.5003270373238773;
  const double rate = sampleRate;

  // The tangent makes up for the bilinear transform's warping of frequency, so that the shelf
  // stays at its hertz whatever the sample rate.
  double k = std::tan(std::numbers::pi * kShelfHertz / rate);
  const double vh = std::pow(10.0, kShelfGainDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / kShelfQ + k * k;
  const Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
                     2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
  k = std::tan(std::numbers::pi * kHighPassHertz / rate);
  a0 = 1 + k / kHighPassQ + k * k;
  // The numerator stays 1, -2, 1 as in the standard's table, whereas HighPass divides its own by
  // a0 and so passes the highest frequencies at a gain of 1.
  const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kHighPassQ + k * k) / a0};
  return {shelf, highPass};
}

Biquad HighPass(double hertz, double q, int sampleRate) {
  const double k = std::tan(std::numbers::pi * hertz / sampleRate);
  const double a0 = 1 + k / q + k * k;
  return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Fourth order, Butterworth: 24 dB an octave, as a small speaker falls away below its resonance.
std::vector<Biquad> SpeakerHighPass(double hertz, int sampleRate) {
  // The two Q values belong together: one section droops near the corner, the other rises there,
  // and only in series do they give the flat Butterworth response.
  return {HighPass(hertz, 0.5411961001461970, sampleRate), HighPass(hertz, 1.3065629648763766, sampleRate)};
}

// The mean square of each hop, summed over the channels after K-weighting.
std::vector<double> HopPowers(const Signal& signal, double highPassHertz, size_t& framesOut) {
  const size_t channels = static_cast<size_t>(std::max(signal.channels, 1));
  const size_t frames = signal.samples.size() / channels;
  const size_t block = static_cast<size_t>(kBlockSeconds * signal.sampleRate);
  const size_t hop = static_cast<size_t>(kHopSeconds * signal.sampleRate);
  // A short sound is padded with silence to one block. At 44100 Hz a block is 17640 frames and a
  // hop 4410, so there are at least 4 hops.
  framesOut = std::max(frames, block);
  std::vector<double> hops((framesOut + hop - 1) / hop);
  for (size_t channel = 0; channel < channels; ++channel) {
    std::vector<Biquad> filters = KWeighting(signal.sampleRate);
    if (highPassHertz > 0) std::ranges::copy(SpeakerHighPass(highPassHertz, signal.sampleRate), back_inserter(filters));
    for (size_t i = 0; i < framesOut; ++i) {
      double x = i < frames ? signal.samples[i * channels + channel] : 0;
      for (Biquad& filter : filters) x = filter.Next(x);
      hops[i / hop] += x * x;
    }
  }
  // Divides by a full hop even where the last one is partly filled, so its missing frames count as
  // silence.
  for (double& power : hops) power /= static_cast<double>(hop);
  return hops;
}

// Ten times the logarithm, not twenty, because power is already squared. Zero has no logarithm and
// becomes kSilence.
double LoudnessOf(double power) { return power > 0 ? kOffset + 10 * std::log10(power) : kSilence; }

// The mean power of each window that fits, stepping a hop at a time.
std::vector<double> WindowPowers(const std::vector<double>& hops, double windowSeconds) {
  const size_t length = static_cast<size_t>(std::lround(windowSeconds / kHopSeconds));
  std::vector<double> windows;
  // The max lets one window through when there are too few hops, the missing ones counting as
  // zero: 10 hops give 7 windows of 4, or a single window of 30.
  for (size_t start = 0; start + length <= std::max(hops.size(), length); ++start) {
    double sum = 0;
    for (size_t i = start; i < start + length && i < hops.size(); ++i) sum += hops[i];
    windows.push_back(sum / static_cast<double>(length));
  }
  return windows;
}

// The first pass drops near silence, and its mean sets the gate for the second, so that pauses do
// not pull the figure down. With a first mean of -20, only blocks above -30 count in the result.
double Gated(const std::vector<double>& blocks) {
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double power : blocks) {
      if (LoudnessOf(power) <= gate) continue;
      sum += power;
      ++count;
    }
    return count > 0 ? sum / count : 0;
  };
  const double ungated = meanAbove(kAbsoluteGate);
  // No block passed the absolute gate, so there is no level to set the relative one from.
  if (ungated == 0) return kSilence;
  return LoudnessOf(meanAbove(LoudnessOf(ungated) + kRelativeGate));
}

double IntegratedThrough(const Signal& signal, double highPassHertz) {
  size_t frames = 0;
  return Gated(WindowPowers(HopPowers(signal, highPassHertz, frames), kBlockSeconds));
}

double Decibels(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : kSilence; }

double Peak(const Signal& signal) {
  double peak = 0;
  for (float sample : signal.samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

}  // namespace

double Integrated(const Signal& signal) { return IntegratedThrough(signal, 0); }

double MaxShortTerm(const Signal& signal) {
  size_t frames = 0;
  const std::vector<double> windows = WindowPowers(HopPowers(signal, 0, frames), kShortTermSeconds);
  return windows.empty() ? kSilence : LoudnessOf(*std::ranges::max_element(windows));
}

double SamplePeak(const Signal& signal) { return Decibels(Peak(signal)); }

double TruePeak(const Signal& signal) {
  const int channels = std::max(signal.channels, 1);
  const auto frames = static_cast<ptrdiff_t>(signal.samples.size()) / channels;
  // A windowed sinc for each of the points between two samples.
  std::vector<std::vector<double>> phases(kOversampling);
  // Phase 0 falls on the samples themselves, which Peak covers. Its table stays empty, and t below
  // is never 0, so the sinc needs no special case.
  for (int phase = 1; phase < kOversampling; ++phase) {
    for (int tap = -kInterpolationTaps + 1; tap <= kInterpolationTaps; ++tap) {
      const double t = tap - static_cast<double>(phase) / kOversampling;
      // A Hann window that reaches zero 12 samples out. As t runs from -11.75 to 11.75, the sinc
      // fades away instead of being cut off.
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kInterpolationTaps);
      phases[phase].push_back(std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window);
    }
  }
  double peak = Peak(signal);
  for (int channel = 0; channel < channels; ++channel) {
    const auto at = [&](ptrdiff_t frame) {
      // Frames beyond either end read as silence, so the interpolation can run up to the edges.
      return frame < 0 || frame >= frames ? 0.0 : signal.samples[static_cast<size_t>(frame * channels + channel)];
    };
    for (ptrdiff_t frame = 0; frame < frames; ++frame) {
      for (int phase = 1; phase < kOversampling; ++phase) {
        double value = 0;
        for (int tap = -kInterpolationTaps + 1, i = 0; tap <= kInterpolationTaps; ++tap, ++i)
          value += phases[phase][i] * at(frame + tap);
        peak = std::max(peak, std::abs(value));
      }
    }
  }
  return Decibels(peak);
}

double HighPassLoss(const Signal& signal) {
  const double full = Integrated(signal);
  // Negative when loudness is lost: -20 in full and -26 through the filter gives -6. Silence has
  // nothing to lose and gives 0.
  return full == kSilence ? 0 : IntegratedThrough(signal, kPhoneSpeakerHertz) - full;
}

double OnsetMs(const Signal& signal) {
  // Relative to the sound's own peak, so its gain does not matter. The index found counts
  // interleaved samples: in stereo at 44100 Hz, 882 is frame 441, or 10 ms. An empty or silent
  // signal gives 0.
  const double threshold = Peak(signal) * kOnsetBelowPeak;
  const auto first = std::ranges::find_if(signal.samples, [&](float sample) { return std::abs(sample) >= threshold; });
  const auto frame = (first - signal.samples.begin()) / std::max(signal.channels, 1);
  return 1000.0 * static_cast<double>(frame) / signal.sampleRate;
}

}  // namespace Tillory::Loudness
