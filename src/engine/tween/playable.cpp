/*
 * Plays tweens and sequences. Tick advances the elapsed time of those that run on their own and
 * passes it to Seek, which works out cycle and progress; Show then applies the eased value, and
 * for a sequence ShowSteps seeks each step at its local time. Repeating tweens on hidden objects
 * only gather time and wait in a list until ShowOwed brings them up to date. Finished tweens leave
 * at the end of Tick.
 */
#include "engine/tween/playable.h"

#include <limits>

#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/base/prefetch.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
// In seconds: sums of frame times may miss an end or a start by this little and still reach it.
constexpr float kRoundingSlack = 1e-5f;

AppStatic<TweenSystem> tweenSystem;
}  // namespace

namespace Detail {

float Playable::TotalSeconds() const {
  // No finite time reaches infinity, so Seek never ends such a tween.
  if (cycles == Tween::kForever) return std::numeric_limits<float>::infinity();
  return delay + seconds * static_cast<float>(cycles);
}

void Playable::Seek(float time) {
  // Nothing shows before the delay is over, unless the tween had begun: then time has run
  // backwards, and the starting state must be shown.
  if (!Alive() || (time < delay && !begun)) return;
  const bool ends = time >= TotalSeconds() - kRoundingSlack;
  // Keeps onComplete from running again while time stays past the end. Seeking back clears the
  // mark.
  if (ends && atEnd) return;
  atEnd = ends;
  begun = true;

  // With delay 1, length 2 and three cycles, time 4.5 gives 1.75: cycle 1 at progress 0.75, which
  // Yoyo turns into 0.25. At the very end the quotient would name a cycle too many, hence cycles -
  // 1.
  const float cyclesPlayed = seconds > 0 ? std::max(time - delay, 0.0f) / seconds : 0;
  const int nextCycle = ends ? cycles - 1 : static_cast<int>(cyclesPlayed);
  const auto directed = [this](float progress) {
    return mode == CycleMode::Yoyo && cycle % 2 ? 1 - progress : progress;
  };
  // A sequence that crosses into a new cycle first shows the end of the old one, so that steps in
  // the skipped stretch still arrive and complete. This must precede the change of cycle, which
  // directed reads.
  if (nextCycle > cycle && !steps.empty()) {
    Show(directed(1));
    if (mode == CycleMode::Restart) Rewind();
  }
  cycle = nextCycle;
  Show(directed(ends ? 1 : cyclesPlayed - static_cast<float>(cycle)));
  if (ends && Alive()) Finish();
}

void Playable::Show(float progress) {
  if (!Alive()) return;
  // The setup waits for the first showing and returns the function that applies values. It is
  // cleared before the call, so it runs once.
  if (begin) apply = std::exchange(begin, nullptr)();
  if (apply) apply(Eased(ease, progress));
  if (!steps.empty()) ShowSteps(Eased(ease, progress) * seconds);
}

// In the order that time passes them, so that the last word on a shared property is the right one.
void Playable::ShowSteps(float time) {
  const bool backwards = time < std::exchange(shownTime, time);
  for (size_t i = 0; i < steps.size() && Alive(); ++i) {
    // A copy, which keeps the step's tween alive while its callbacks run.
    const Step step = steps[backwards ? steps.size() - 1 - i : i];
    const float local = time - step.start + kRoundingSlack / 2;
    step.playable->Seek(local);
    // Back before its delay, the step waits again; Seek has just shown its starting state.
    if (local < step.playable->delay) step.playable->begun = false;
  }
}

// A time before the steps makes them run backwards, return to their start and wait for the next
// cycle.
void Playable::Rewind() { ShowSteps(-1); }

void Playable::Finish() {
  // A step is not stopped, because its sequence may play it again.
  if (!inSequence) stopped = true;
  if (onComplete && onCompleteLife.Alive()) onComplete();
}

}  // namespace Detail

TweenSystem& TweenSystem::Get() { return *tweenSystem; }

std::shared_ptr<Detail::Playable> TweenSystem::Create(const Referable* target, float seconds) {
  // The last word on a shared property goes as it went when every tween was shown each frame.
  if (target && !owed.empty()) ShowOwed(target);
  auto playable = std::make_shared<Detail::Playable>();
  playable->target = target;
  if (target) playable->targetLife = target->Life();
  playable->seconds = std::max(seconds, 0.0f);
  playables.push_back(playable);
  return playable;
}

std::vector<std::shared_ptr<Detail::Playable>> TweenSystem::Of(const Referable* target) const {
  std::vector<std::shared_ptr<Detail::Playable>> found;
  for (const auto& playable : playables) {
    if (playable->target == target && playable->Alive()) found.push_back(playable);
  }
  return found;
}

bool TweenSystem::AloneOnTarget(const Detail::Playable& playable) const {
  return std::ranges::none_of(playables, [&](const auto& other) {
    return other.get() != &playable && other->target == playable.target && other->Alive();
  });
}

void TweenSystem::ShowOwed(const Referable* target) {
  std::erase_if(owed, [&](const std::shared_ptr<Detail::Playable>& playable) {
    // Tick clears the flag when it shows the tween itself, which leaves a stale entry to drop.
    if (!playable->owed) return true;
    if (!playable->Alive()) return playable->owed = false, true;
    if (playable->target != target && !playable->shownOn->ActiveInHierarchy()) return false;
    playable->owed = false;
    // The elapsed time kept growing while hidden, and a repeating tween depends on time alone, so
    // one Seek catches up.
    Guarded(playable->target, "a tween", [&] { playable->Seek(playable->elapsed); });
    return true;
  });
  if (owed.empty()) Object::shownAgain = nullptr;
}

void TweenSystem::Tick() {
  // Tweens that a callback starts begin with the next frame.
  for (size_t i = 0, count = playables.size(); i < count; ++i) {
    // Two steps ahead: the tween first, then what it reads through, once the tween is in.
    if (i + 2 * kPrefetchAhead < count) PrefetchWhole(playables[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < count) {
      const Detail::Playable& ahead = *playables[i + kPrefetchAhead];
      ahead.targetLife.Prefetch();
      __builtin_prefetch(ahead.shownOn);
    }
    // Refers to the tween, not to its slot, since a callback that creates a tween can reallocate
    // the list.
    Detail::Playable& playable = *playables[i];
    // Steps are driven by their sequence.
    if (!playable.Alive() || playable.paused || playable.inSequence) continue;
    playable.elapsed += playable.realTime ? Time::RealDelta() : Time::Delta();
    // Nobody sees a hidden object's pose; it is given when the object shows again.
    if (playable.shownOn && !playable.shownOn->ActiveInHierarchy() && playable.Repeats() &&
        (playable.owed || AloneOnTarget(playable))) {
      if (!std::exchange(playable.owed, true)) {
        owed.push_back(playables[i]);
        Object::shownAgain = [] { tweenSystem->ShowOwed(); };
      }
      continue;
    }
    playable.owed = false;
    Guarded(playable.target, "a tween", [&] { playable.Seek(playable.elapsed); });
  }
  // A sequence holds its steps, which leave with it.
  std::erase_if(playables, [](const auto& playable) {
    // A count of 1 means that this list is the last holder, so the sequence is gone.
    return !playable->Alive() || (playable->inSequence && playable.use_count() == 1);
  });
}

}  // namespace Tillory
