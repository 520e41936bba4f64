// Makes sounds and music from short descriptions: lines of notes, each played by an instrument.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/describe.h"

namespace Tillory {

struct Instrument {
  // A tone, as the strengths of its harmonics.
  std::vector<float> harmonics{1};
  // In place of them, a voice: a buzz that is strongest around these frequencies.
  std::vector<float> formants;
  // In place of either, noise around the note's pitch: 1 is a hiss, 20 nearly a whistle.
  float noise = 0;
  // A partial off the harmonic series, for metal and wood, as a multiple of the pitch.
  float overtone = 0;

  // In seconds. Without `decay` a note holds its level; `mellow` is how fast all but the pitch itself dies away.
  float attack = 0.005f;
  float decay = 0;
  float release = 0.03f;
  float mellow = 0;
  float vibrato = 0;  // In semitones.
};
TILLORY_RECORD(Instrument, harmonics, formants, noise, overtone, attack, decay, release, mellow, vibrato)

struct Track {
  std::string instrument;
  // One word to a step: a note ("C4", "F#5", "Bb2", or hertz), a chord ("C4+E4"), "-" to hold on, "." to rest.
  // The lines follow one another, and "|" is only for the eye.
  std::vector<std::string> notes;
  float step = 0.1f;  // Seconds.
  float at = 0;
  int times = 1;
  float gain = 1;
  float slide = 0;  // Semitones, over the length of each note.
  // Each note is played a little off, no two alike, so that a pattern played many times does not sound mechanical:
  // up to this many semitones sharp or flat, decibels louder or softer, and steps early or late.
  float pitchSpread = 0;
  float levelSpread = 0;
  float timeSpread = 0;
};
TILLORY_RECORD(Track, instrument, notes, step, at, times, gain, slide, pitchSpread, levelSpread, timeSpread)

using Instruments = std::map<std::string, Instrument>;

// A description that has been read and checked, ready to be rendered on any thread.
class Score {
 public:
  static constexpr float kPeak = 0.8f;

  // `room` is the share of reverberation. What rings on past the end of a loop is heard at its start.
  // Throws FormatError.
  Score(const std::vector<Track>& tracks, const Instruments& instruments, float room, bool loops);

  float Seconds() const { return seconds; }
  // Mono, at kSampleRate, with its loudest sample at kPeak.
  std::vector<float> Render() const;

 private:
  struct Note {
    float start;
    float hertz;
    int steps;
    float gain = 1;
  };
  struct Line {
    Track track;
    Instrument instrument;
    std::vector<Note> notes;
  };

  // Answers the number of steps. `seed` tells the line's chance apart from another's.
  static int ReadNotes(Line& line, uint64_t seed);

  std::vector<Line> lines;
  float roomShare;
  bool isLoop;
  float seconds = 0;
  float ringsUntil = 0;
};

}  // namespace Tillory
