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
  // Begun, with no end and no steps: its value at a time does not hang on the times shown before.
  bool Repeats() const { return cycles == Tween::kForever && begun && !begin && steps.empty(); }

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
  // For a tween that only sets a property of this object: while the object is hidden and no other tween plays on
  // it, a tween that repeats is not shown each frame. It is shown at its time when the object shows again, when
  // another tween of the object starts, and before it stops.
  const Object* shownOn = nullptr;
  bool owed = false;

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
  void Clear() {
    playables.clear();
    owed.clear();
  }
  // Shows, at their present time, the tweens owed to objects that show again or to `target`.
  void ShowOwed(const Referable* target = nullptr);

 private:
  bool AloneOnTarget(const Detail::Playable& playable) const;

  std::vector<std::shared_ptr<Detail::Playable>> playables;
  std::vector<std::shared_ptr<Detail::Playable>> owed;
};

}  // namespace Tillory
