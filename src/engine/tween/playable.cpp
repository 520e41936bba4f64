#include "engine/tween/playable.h"

#include <limits>

#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/base/time.h"

namespace Tillory {

namespace {
constexpr float kRoundingSlack = 1e-5f;

AppStatic<TweenSystem> tweenSystem;
}  // namespace

namespace Detail {

float Playable::TotalSeconds() const {
  if (cycles == Tween::kForever) return std::numeric_limits<float>::infinity();
  return delay + seconds * static_cast<float>(cycles);
}

void Playable::Seek(float time) {
  if (!Alive() || (time < delay && !begun)) return;
  const bool ends = time >= TotalSeconds() - kRoundingSlack;
  if (ends && atEnd) return;
  atEnd = ends;
  begun = true;

  const float cyclesPlayed = seconds > 0 ? std::max(time - delay, 0.0f) / seconds : 0;
  const int nextCycle = ends ? cycles - 1 : static_cast<int>(cyclesPlayed);
  const auto directed = [this](float progress) {
    return mode == CycleMode::Yoyo && cycle % 2 ? 1 - progress : progress;
  };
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
  if (begin) apply = std::exchange(begin, nullptr)();
  if (apply) apply(Eased(ease, progress));
  if (!steps.empty()) ShowSteps(Eased(ease, progress) * seconds);
}

// In the order that time passes them, so that the last word on a shared property is the right one.
void Playable::ShowSteps(float time) {
  const bool backwards = time < std::exchange(shownTime, time);
  for (size_t i = 0; i < steps.size() && Alive(); ++i) {
    const Step step = steps[backwards ? steps.size() - 1 - i : i];
    const float local = time - step.start + kRoundingSlack / 2;
    step.playable->Seek(local);
    if (local < step.playable->delay) step.playable->begun = false;
  }
}

void Playable::Rewind() { ShowSteps(-1); }

void Playable::Finish() {
  if (!inSequence) stopped = true;
  if (onComplete && onCompleteLife.Alive()) onComplete();
}

}  // namespace Detail

TweenSystem& TweenSystem::Get() { return *tweenSystem; }

std::shared_ptr<Detail::Playable> TweenSystem::Create(const Referable* target, float seconds) {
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

void TweenSystem::Tick() {
  // Tweens that a callback starts begin with the next frame.
  for (size_t i = 0, count = playables.size(); i < count; ++i) {
    Detail::Playable& playable = *playables[i];
    if (!playable.Alive() || playable.paused || playable.inSequence) continue;
    playable.elapsed += playable.realTime ? Time::RealDelta() : Time::Delta();
    Guarded(playable.target, "a tween", [&] { playable.Seek(playable.elapsed); });
  }
  // A sequence holds its steps, which leave with it.
  std::erase_if(playables, [](const auto& playable) {
    return !playable->Alive() || (playable->inSequence && playable.use_count() == 1);
  });
}

}  // namespace Tillory
