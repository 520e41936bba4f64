/*
 * Times frames with a steady clock and sums them up. Each frame is stepped and then drawn under
 * one stopwatch, so the whole-frame time includes the update. Times become percentiles, while draw
 * calls and triangles keep their highest count.
 */
#include "playtest/measure.h"

#include <sys/resource.h>

#include <chrono>

#include "engine/render/graphics.h"
#include "playtest/driver.h"

namespace Tillory::Playtest {

namespace {
using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Takes the sample at the rounded-down position: of 100 samples, 0.99 gives index 98, the second
// largest. There must be at least one sample. The copy is sorted, not the caller's list.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts this in kibibytes, so 524288 becomes 512. It is the peak of the whole process so
  // far, not of the measured frames alone.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}
}  // namespace

std::string Measurement::Line() const {
  return fmt::format(
      R"({{"updateMs":{:.3f},"updateP99Ms":{:.3f},"frameMs":{:.2f},"drawCalls":{},"triangles":{},"peakRssMb":{:.1f}}})",
      updateMs, updateP99Ms, frameMs, drawCalls, triangles, peakRssMb);
}

Measurement Measure(Driver& driver, int frames) {
  if (frames < 1) Fail("there must be a frame to measure");
  // A running game has long since uploaded its pictures and filled its caches.
  driver.Draw();

  Measurement result;
  std::vector<double> updates;
  std::vector<double> wholeFrames;
  for (int i = 0; i < frames; ++i) {
    const Stopwatch::time_point start = Stopwatch::now();
    driver.Step();
    updates.push_back(MillisecondsSince(start));
    driver.Draw();
    wholeFrames.push_back(MillisecondsSince(start));
    result.drawCalls = std::max(result.drawCalls, Graphics::Stats().drawCalls);
    result.triangles = std::max(result.triangles, Graphics::Stats().triangles);
  }
  result.updateMs = Percentile(updates, 0.5);
  result.updateP99Ms = Percentile(updates, 0.99);
  result.frameMs = Percentile(wholeFrames, 0.5);
  result.peakRssMb = PeakRssMb();
  return result;
}

}  // namespace Tillory::Playtest
