// What a Tween or Sequence handle points to, and the system that plays them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Tillory {

class Detail::Playable {
 public:
  struct Step {
    float start;
    std::shared_ptr<Playable> playable;
  };

  bool Alive() const { return !stopped && targetLife.Alive(); }
  float TotalSeconds() const;
  // Shows the state at `time` seconds from the start, delay included.
  void Seek(float time);

  const Referable* target = nullptr;
  Lifetime targetLife;
  float seconds = 0;
  float delay = 0;
  int cycles = 1;
  CycleMode mode = CycleMode::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool paused = false;
  bool stopped = false;
  bool inSequence = false;
  // Punches of one kind on one target take over from each other.
  const void* punchKind = nullptr;
  float elapsed = 0;

  std::function<std::function<void(float)>()> begin;
  std::function<void()> onComplete;
  Lifetime onCompleteLife;

  std::vector<Step> steps;
  float lastChainedAt = 0;

 private:
  void Show(float progress);
  void ShowSteps(float time);
  void Rewind();
  void Finish();

  std::function<void(float)> apply;
  int cycle = 0;
  float shownTime = 0;
  bool begun = false;
  bool atEnd = false;
};

class TweenSystem {
 public:
  static TweenSystem& Get();

  std::shared_ptr<Detail::Playable> Create(const Referable* target, float seconds);
  std::vector<std::shared_ptr<Detail::Playable>> Of(const Referable* target) const;
  void Tick();
  void Clear() { playables.clear(); }

 private:
  std::vector<std::shared_ptr<Detail::Playable>> playables;
};

}  // namespace Tillory
