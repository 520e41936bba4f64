// Prints the figures of every sound of content/sounds.json as the speakers play it at the player's first volumes,
// or those of a recording, such as one that playtest's --sound-out made.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/sound_type.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loudness.h"
#include "engine/audio/wave_file.h"
#include "engine/base/enums.h"
#include "world/core/sound_bank.h"

namespace Tillory {
namespace {

using Quornfield::SoundBank;
using Quornfield::SoundCategory;

// What a new player hears: the settings' first volumes.
constexpr float kFirstEffectsVolume = 0.75f;
constexpr float kFirstMusicVolume = 0.5f;
// Rate of the device's output. The synthesised samples have their own, kSampleRate.
constexpr int kRate = 48000;
// Rendered past the end of each sound: 0.05 s is 2400 frames.
constexpr float kTailSeconds = 0.05f;

struct Row {
  std::string name;
  std::string kind;
  float seconds;
  Loudness::Signal signal;
};

// Values at or below the silence mark are printed as a word. Otherwise -23.46 becomes "-23.5", and
// with 0 decimals 12.3 becomes "12".
std::string Figure(double value, int decimals = 1) {
  return value <= Loudness::kSilence ? "silent" : fmt::format("{:.{}f}", value, decimals);
}

// Plays one sound on the loopback device and keeps what came out.
std::vector<float> Played(AudioDevice& device, std::vector<float> samples, float gain) {
  using Kind = AudioOutput::Request::Kind;
  // Clips and sources draw on one counter that only goes up, so no id is used twice in a run.
  static int id = 1 << 28;
  const int clip = ++id;
  const int source = ++id;
  // Holds for mono samples only, where one sample is one frame.
  const float seconds = static_cast<float>(samples.size()) / kSampleRate;
  // The clip has to be posted before the Play that names it. The lambda keeps its own copy of the
  // samples.
  AudioOutput::Post({.kind = Kind::LoadClip, .clip = clip, .render = [samples] { return samples; }});
  AudioOutput::Post({Kind::Play, source, clip, gain, 1, false});
  // Returns interleaved stereo at kRate, which is how the callers measure it. A sound of one
  // second gives about 50400 frames.
  std::vector<float> out = device.Render(static_cast<int>((seconds + kTailSeconds) * kRate));
  // The source goes before the clip it plays.
  AudioOutput::Post({.kind = Kind::FreeSource, .source = source});
  AudioOutput::Post({.kind = Kind::FreeClip, .clip = clip});
  return out;
}

// `alone` is the clip at its own volume, mono, as the synthesiser made it; `heard` what the speakers play of it.
// Where each sound as heard is written, when asked.
std::filesystem::path heardFolder;

void Keep(std::string_view name, const std::vector<float>& heard) {
  // Empty unless --write was given, and then nothing is saved.
  if (heardFolder.empty()) return;
  WaveWriter file(heardFolder / fmt::format("{}.wav", name), kRate, 2);
  file.Write(heard);
  file.Close();
}

// Takes `alone` by value because it scales the samples in place. The order of the figures has to
// match the header that PrintBank prints.
void PrintRow(std::string_view name, std::string_view kind, float seconds, std::vector<float> alone, float volume,
              const Loudness::Signal& signal) {
  for (float& sample : alone) sample *= volume;
  fmt::print("| {} | {} | {:.2f} | {} | {} | {} | {} | {} | {} |\n", name, kind, seconds,
             Figure(Loudness::Integrated({alone, 1, kSampleRate})), Figure(Loudness::Integrated(signal)),
             Figure(Loudness::SamplePeak(signal)), Figure(Loudness::TruePeak(signal)),
             Figure(Loudness::HighPassLoss(signal)), Figure(Loudness::OnsetMs(signal), 0));
}

void PrintBank() {
  // Has to come before the device is opened, since OpenAL Soft reads it then. The null driver
  // needs no sound card, and the 0 leaves a value that is already set in place.
  setenv("ALSOFT_DRIVERS", "null", 0);
  AudioDevice device(AudioDevice::Loopback{kRate});
  const SoundBank bank = SoundBank::Load();
  fmt::print(
      "| sound | kind | seconds | alone, LUFS | heard, LUFS | peak dBFS | true peak dBTP | "
      "after 400 Hz high-pass, LU | onset ms |\n");
  fmt::print("|---|---|---|---|---|---|---|---|---|\n");
  // The sound is played at its own volume times the player's, but measured alone at its own only:
  // with 0.8 and 0.75 it is heard at 0.6 and measured alone at 0.8.
  const auto row = [&](std::string_view name, std::string_view kind, const SoundBank::Sound& sound, float player) {
    std::vector<float> samples = sound.score.Render();
    std::vector<float> out = Played(device, samples, sound.volume * player);
    Keep(name, out);
    PrintRow(name, kind, sound.score.Seconds(), std::move(samples), sound.volume, {out, 2, kRate});
  };
  for (const auto& [type, sound] : bank.effects) row(EnumName(type), "effect", sound, kFirstEffectsVolume);
  for (const auto& [name, sound] : bank.clips) {
    std::vector<float> samples = sound.score.Render();
    // The clip's volume goes into the samples here, so Played gets only the player's volume and
    // PrintRow gets 1. Passing it again would apply it twice.
    for (float& sample : samples) sample *= sound.volume;
    std::vector<float> out = Played(device, samples, kFirstEffectsVolume);
    Keep(name, out);
    PrintRow(name, "ball", sound.score.Seconds(), std::move(samples), 1, {out, 2, kRate});
  }
  for (const auto& [type, sound] : bank.loops) {
    // Music is played at a lower first volume than the other loops, which share that of the
    // effects.
    const bool music = sound.category == SoundCategory::Music;
    row(EnumName(type), music ? "music" : "loop", sound, music ? kFirstMusicVolume : kFirstEffectsVolume);
  }
}

void PrintRecording(const std::filesystem::path& path) {
  const Wave wave = ReadWave(path);
  const Loudness::Signal signal{wave.samples, wave.channels, wave.sampleRate};
  // Samples are counted over all channels: 960000 of them in stereo at 48000 Hz last 10 s. The
  // cast comes first to keep the fraction.
  const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.sampleRate;
  fmt::print(
      "{}: {:.0f} s, {} LUFS integrated, loudest 3 s {} LUFS, peak {} dBFS, true peak {} dBTP, "
      "{} LU after a 400 Hz high-pass\n",
      path.filename().string(), seconds, Figure(Loudness::Integrated(signal)), Figure(Loudness::MaxShortTerm(signal)),
      Figure(Loudness::SamplePeak(signal)), Figure(Loudness::TruePeak(signal)), Figure(Loudness::HighPassLoss(signal)));
}

}  // namespace
}  // namespace Tillory

int main(int argc, char** argv) {
  using namespace Tillory;
  std::vector<std::filesystem::path> recordings;
  CLI::App parser(
      "Prints loudness (ITU-R BS.1770), peaks, what a 400 Hz high-pass takes away and the onset of every sound of "
      "the game as the speakers play it at the first volumes, or of the WAV files given.",
      "sound-figures");
  // A name without dashes makes this positional, and the vector takes several files.
  parser.add_option("WAV", recordings, "Recordings to measure in place of the game's sounds");
  // Fills the variable that Keep reads, so it matters only when the game's own sounds are played.
  parser.add_option("--write", heardFolder, "Also write each sound as heard to FOLDER/NAME.wav")->type_name("FOLDER");
  // Returns from main by itself on a bad argument or a call for help.
  CLI11_PARSE(parser, argc, argv);
  // A failure ends the run with status 1, and rows printed before it stay. Later recordings are
  // not measured.
  try {
    if (recordings.empty()) PrintBank();
    for (const auto& recording : recordings) PrintRecording(recording);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
