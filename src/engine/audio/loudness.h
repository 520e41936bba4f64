// Measures sound as a mastering engineer would: loudness by ITU-R BS.1770 (K-weighted, gated), true peak, what a
// phone's speaker leaves of it, and how soon it is heard.
#pragma once

#include <span>

namespace Tillory::Loudness {

// Samples in -1..1; stereo is interleaved. A sound shorter than one 400 ms block is measured as that block, which
// is what a loudness meter shows at its height.
struct Signal {
  std::span<const float> samples;
  int channels = 1;
  int sampleRate = 44100;
};

inline constexpr double kSilence = -200;

// LUFS; kSilence when nothing passes the gates.
double Integrated(const Signal& signal);
// The loudest 3 s window, LUFS.
double MaxShortTerm(const Signal& signal);
// dBFS, of the samples as they stand.
double SamplePeak(const Signal& signal);
// dBTP: between the samples too, four times oversampled.
double TruePeak(const Signal& signal);
// LU lost through a 400 Hz high-pass (fourth order), which is about what a phone's speaker can give.
double HighPassLoss(const Signal& signal);
// Milliseconds until the sound first comes within 20 dB of its peak.
double OnsetMs(const Signal& signal);

inline constexpr double kPhoneSpeakerHertz = 400;

}  // namespace Tillory::Loudness
