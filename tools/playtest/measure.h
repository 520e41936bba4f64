// What a frame costs.
#pragma once

#include <string>

namespace Tillory::Playtest {

class Driver;

struct Measurement {
  double updateMs = 0;  // Everything but drawing, the median.
  double updateP99Ms = 0;
  double frameMs = 0;  // With drawing finished, the median.
  // The most in any frame.
  int drawCalls = 0;
  int triangles = 0;
  double peakRssMb = 0;

  std::string Line() const;
};

// Plays and draws that many frames.
Measurement Measure(Driver& driver, int frames);

}  // namespace Tillory::Playtest
