// The developer's read-outs of frame rate, play time and memory. Test builds only.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

class FPSDisplay : public Component {
 public:
  Ref<Text> text;
  Ref<Text> PlayTimeText;
  float updateInterval = 0.5f;
  int targetFps = 60;
  // Carried for the overlay's settings; the count uses none of them.
  bool showMedian = false;
  float medianLearnrate = 0.05f;
  int targetFpsEditor = 60;

  float CurrentFPS() const { return currentFPS; }
  // The median and average that the count does not fill.
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  void ResetMedianAndAverage() { median = average = 0; }
  void ResetFPS();
  void StartCalculationWithDelay() { StartCalculation = true; }

 private:
  static constexpr int kNoMinimum = 1000;

  void Awake() override;
  void Start() override;
  void Update() override;
  void TakeSample();

  // The frames since the last sample.
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0;

  // The samples so far. The first are left out, as showing the overlay slows them.
  bool StartCalculation = false;
  int MinFPS = kNoMinimum;
  int MaxFPS = 0;
  int AvgFPS = 0;
  int TFPS = 0;
  int AVGCounter = 1;

  float PlayTime = 0;
  float median = 0;
  float average = 0;
};

class MemoryProfilerDisplay : public Component {
 public:
  Ref<Text> text;

 private:
  void OnEnable() override { StartRoutine(Refresh()); }
  Routine Refresh();
};

}  // namespace Tillory::Quornfield
