/*
 * Score reads and checks a description once, in its constructor, so that bad input throws there
 * and Render only computes. ReadNotes turns each track's words into timed notes. Render then mixes
 * the rendered notes, adds the room, folds a loop's tail back and scales the result, in that
 * order. Chance is seeded by the line's position, so the same description gives the same sound
 * each time.
 */
#include "engine/audio/synthesiser.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/note_renderer.h"
#include "engine/base/random.h"
#include "engine/io/json.h"

namespace Tillory {
namespace {

// The longest echo in AddRoom goes round about 12 times in this, and 0.62 to the 12th is about
// 0.003.
constexpr float kRoomTailSeconds = 0.7f;

// In double, because a float can no longer count single samples beyond 2^24, about 380 s.
size_t SampleAt(float seconds) { return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate)); }

// "A4" is 440.
float HertzOf(std::string_view word) {
  // A letter's place in the string is its number of semitones above C; the dots hold the places of
  // the black keys.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr int kSemitonesFromC0ToA4 = 57;
  const char* end = word.data() + word.size();
  float hertz = 0;
  // The whole word must be a number to count as hertz.
  if (std::from_chars(word.data(), end, hertz).ptr == end && hertz > 0) return hertz;

  // A dot would be found in the scale, so it is ruled out. The length test also makes sure there
  // is a word[1] to read further down.
  const size_t letter = word.size() >= 2 && word[0] != '.' ? kScale.find(word[0]) : std::string_view::npos;
  const int accidental = word.size() != 3 ? 0 : word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  int octave = 0;
  if (letter == std::string_view::npos || std::from_chars(&word[1] + std::abs(accidental), end, octave).ptr != end) {
    throw FormatError(fmt::format("\"{}\" is no note", word));
  }
  // "Bb2" is 2 * 12 + 11 - 1 - 57 = -23 semitones from A4, about 116.5 Hz.
  const int semitones = octave * 12 + static_cast<int>(letter) + accidental - kSemitonesFromC0ToA4;
  return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

// A few damped echoes whose lengths share no factor blur into the sound of a small room.
void AddRoom(std::vector<float>& samples, float share) {
  constexpr size_t kEchoLengths[] = {1279, 1553, 1801, 2153, 2591};
  constexpr float kFeedback = 0.62f;
  constexpr float kBrightness = 0.35f;
  // Each echo line is fed from this copy; reading samples would feed one line's echoes into the
  // next.
  const std::vector<float> dry = samples;
  for (size_t length : kEchoLengths) {
    std::vector<float> line(length);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& slot = line[i % length];
      // The slot still holds what was written one line length ago, so it must be read before it is
      // overwritten. The smoothing takes off some treble on each round, and feedback below 1 lets
      // the echo die.
      dulled += (slot - dulled) * kBrightness;
      slot = dry[i] + dulled * kFeedback;
      samples[i] += dulled * share / std::size(kEchoLengths);
    }
  }
}

}  // namespace

Score::Score(const std::vector<Track>& tracks, const Instruments& instruments, float room, bool loops)
    : roomShare(room), isLoop(loops) {
  for (const Track& track : tracks) {
    const auto found = instruments.find(track.instrument);
    if (found == instruments.end()) throw FormatError(fmt::format("there is no instrument \"{}\"", track.instrument));
    const Instrument& instrument = found->second;
    // Attack and release are divisors in the note's envelope, and a tone reads the first harmonic
    // unasked, so none may be missing.
    if (track.step <= 0 || track.at < 0 || instrument.attack <= 0 || instrument.release <= 0 ||
        instrument.harmonics.empty()) {
      throw FormatError("a track needs a step, and its instrument an attack, a release and a harmonic");
    }
    const uint64_t seed = lines.size() + 1;
    const float length = static_cast<float>(ReadNotes(lines.emplace_back(track, instrument), seed)) * track.step;
    // A loop is as long as its longest line, without `at` or the ringing. 16 steps of 0.1 s loop
    // after 1.6 s, though with a release of 0.03 s and a room they ring until 2.33 s.
    seconds = std::max(seconds, length);
    const float late = track.timeSpread * track.step;
    ringsUntil =
        std::max(ringsUntil, track.at + length + late + instrument.release + (room > 0 ? kRoomTailSeconds : 0));
  }
  if (seconds == 0) throw FormatError("there are no notes");
  if (!loops) seconds = ringsUntil;
}

int Score::ReadNotes(Line& line, uint64_t seed) {
  Rng chance(seed);
  const Track& track = line.track;
  // A spread of 0 draws nothing, so turning one spread on or off also changes what the others
  // draw.
  const auto spread = [&chance](float most) { return most > 0 ? chance.Range(-most, most) : 0; };
  std::stringstream words;
  for (int pass = 0; pass < line.track.times; ++pass) {
    for (const std::string& text : line.track.notes) words << text << ' ';
  }
  int step = 0;
  size_t firstHeld = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      // Lengthens every note of the latest chord: "C4+E4 - ." makes two notes of 2 steps, and 3
      // steps in all. After a rest firstHeld is past the last note, so a hold there only takes up
      // time.
      for (size_t i = firstHeld; i < line.notes.size(); ++i) ++line.notes[i].steps;
    } else {
      firstHeld = line.notes.size();
      std::istringstream chord(word == "." ? "" : word);
      // Drawn once for a word, so the notes of a chord stay together and in tune with each other.
      const float start = track.at + (static_cast<float>(step) + spread(track.timeSpread)) * track.step;
      const float pitch = std::exp2(spread(track.pitchSpread) / 12);
      const float gain = std::pow(10.0f, spread(track.levelSpread) / 20);
      for (std::string note; std::getline(chord, note, '+');) {
        // An early first note could start below zero, which SampleAt cannot turn into an index.
        line.notes.push_back({std::max(start, 0.0f), HertzOf(note) * pitch, 1, gain});
      }
    }
    ++step;
  }
  return step;
}

std::vector<float> Score::Render() const {
  std::vector<float> mix(SampleAt(ringsUntil) + 1);
  for (const auto& [track, instrument, notes] : lines) {
    // A tune has few different notes, and plays each many times.
    std::map<std::pair<float, int>, std::vector<float>> rendered;
    for (const Note& note : notes) {
      // Start and gain are left out of the key, as they are applied while mixing. Notes with a
      // pitch spread seldom share an entry.
      std::vector<float>& samples = rendered[{note.hertz, note.steps}];
      if (samples.empty())
        samples = RenderNote(instrument, note.hertz, static_cast<float>(note.steps) * track.step, track.slide);
      const size_t start = SampleAt(note.start);
      const float gain = track.gain * note.gain;
      for (size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) mix[start + i] += samples[i] * gain;
    }
  }
  if (roomShare > 0) AddRoom(mix, roomShare);

  const size_t length = SampleAt(seconds);
  // Comes after the room, so that its echoes wrap round too, and before the scaling, so that the
  // sum still peaks at kPeak. The modulo carries a tail longer than the loop round more than once.
  for (size_t i = length; isLoop && i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);

  float peak = 0;
  for (float sample : mix) peak = std::max(peak, std::abs(sample));
  // A silent mix has no peak to divide by and stays at zero.
  for (float& sample : mix) sample = peak > 0 ? sample * kPeak / peak : 0;
  return mix;
}

}  // namespace Tillory
