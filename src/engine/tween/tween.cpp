/*
 * Makes tweens as entries in TweenSystem and hands back light handles to them. The property tweens
 * go through Custom, which stores a function that reads the start value late and returns the one
 * that applies progress. Settings and controls lock the handle's weak pointer and do nothing once
 * the playable is gone. A Sequence is itself a playable, of zero length at first, that gathers
 * others as timed steps. A step needs its own settings before it is added, as its length is read
 * at that moment.
 */
#include "engine/tween/tween.h"

#include "engine/async/wait.h"
#include "engine/scene/object.h"
#include "engine/tween/playable.h"

namespace Tillory {

namespace {
// One vector property of an object.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};
// Punch tells punches apart by the address of these constants, so they must reach it by reference;
// a copy would count as another kind.
constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

// Marks a tween that sets only a property of `target`.
Tween OnObject(const Object* target, Tween tween) {
  // The tween was made as an argument of this call, so the last in its target's list is taken to
  // be it. Without a target the list is an empty one of the same type.
  const auto made = target ? TweenSystem::Get().Of(target) : decltype(TweenSystem::Get().Of(target)){};
  if (!made.empty()) made.back()->shownOn = target;
  return tween;
}

// The outer function runs when the tween's turn comes, so `from` is where the object is then, not
// where it was when the tween was made.
Tween Glide(Object* target, Property property, Vec3 to, float seconds) {
  return OnObject(target, Tween::Custom(target, seconds, [=] {
                    return [=, from = (target->*property.get)()](float t) {
                      (target->*property.set)(glm::mix(from, to, t));
                    };
                  }));
}

Tween GlideAxis(Object* target, Property property, int axis, float to, float seconds) {
  return OnObject(target, Tween::Custom(target, seconds, [=] {
                    return [=, from = (target->*property.get)()[axis]](float t) {
                      // The other two axes are read anew at each step, so a tween of X and one of
                      // Y can run on one object without undoing each other.
                      Vec3 value = (target->*property.get)();
                      value[axis] = glm::mix(from, to, t);
                      (target->*property.set)(value);
                    };
                  }));
}

Tween Turn(Object* target, Quat (Object::*get)() const, void (Object::*set)(Quat), Quat to, float seconds) {
  return OnObject(target, Tween::Custom(target, seconds, [=] {
                    // At exactly 1 it sets `to` itself, so no rounding from the slerp is left in
                    // the final rotation.
                    return [=, from = (target->*get)()](float t) {
                      (target->*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
                    };
                  }));
}

// `vibrations` counts the swings of one second; `elasticity` is how far it swings back past the start.
Tween Punch(Object* target, const Property& property, Vec3 strength, float seconds, int vibrations, float elasticity) {
  // An earlier punch of the same property is run to its end, where the wave is 0 and the property
  // is back at rest. Otherwise this one could take a point in mid-swing for its rest.
  for (const auto& other : TweenSystem::Get().Of(target)) {
    if (other->punchKind == &property && !other->inSequence) other->Seek(other->TotalSeconds());
  }
  // Ten vibrations over 0.3 seconds give 3 swings: out, back, out. The minimum of 1 lets a very
  // short punch finish one whole swing.
  const float swings = std::max(static_cast<float>(vibrations) * seconds, 1.0f);
  const Tween punch = Tween::Custom(target, seconds, [=] {
    return [=, rest = (target->*property.get)()](float t) {
      // Half way through 3 swings the sine is -1 and the fade 0.5, so it stands half the strength
      // behind the start, times `elasticity`.
      const float wave = std::sin(t * swings * kPi) * (1 - t);
      (target->*property.set)(rest + strength * (wave < 0 ? wave * elasticity : wave));
    };
  });
  if (target) {
    const auto made = TweenSystem::Get().Of(target).back();
    made->punchKind = &property;
    made->shownOn = target;
  }
  // The default ease would crowd the swings together at the start.
  return punch.WithEase(Ease::Linear);
}
}  // namespace

Tween Tween::Custom(const Referable* target, float seconds, std::function<std::function<void(float)>()> begin) {
  const auto playable = TweenSystem::Get().Create(target, seconds);
  playable->begin = std::move(begin);
  return Tween(playable);
}

// Unlike in the property tweens, both ends are fixed when it is made.
Tween Tween::Value(const Referable* target, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(target, seconds,
                [from, to, set = std::move(set)] { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Tween::Delay(const Referable* target, float seconds) { return Custom(target, seconds, nullptr); }

Tween Tween::Position(Object* target, Vec3 to, float seconds) { return Glide(target, kPosition, to, seconds); }

Tween Tween::PositionY(Object* target, float to, float seconds) { return GlideAxis(target, kPosition, 1, to, seconds); }

Tween Tween::LocalPosition(Object* target, Vec3 to, float seconds) {
  return Glide(target, kLocalPosition, to, seconds);
}

Tween Tween::LocalPositionX(Object* target, float to, float seconds) {
  return GlideAxis(target, kLocalPosition, 0, to, seconds);
}

Tween Tween::LocalPositionY(Object* target, float to, float seconds) {
  return GlideAxis(target, kLocalPosition, 1, to, seconds);
}

Tween Tween::LocalPositionZ(Object* target, float to, float seconds) {
  return GlideAxis(target, kLocalPosition, 2, to, seconds);
}

Tween Tween::Rotation(Object* target, Quat to, float seconds) {
  return Turn(target, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween Tween::LocalRotation(Object* target, Quat to, float seconds) {
  return Turn(target, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Tween::Scale(Object* target, Vec3 to, float seconds) { return Glide(target, kScale, to, seconds); }

Tween Tween::ScaleY(Object* target, float to, float seconds) { return GlideAxis(target, kScale, 1, to, seconds); }

Tween Tween::PunchScale(Object* target, Vec3 strength, float seconds, int vibrations, float elasticity) {
  return Punch(target, kScale, strength, seconds, vibrations, elasticity);
}

Tween Tween::PunchLocalPosition(Object* target, Vec3 strength, float seconds, int vibrations) {
  return Punch(target, kLocalPosition, strength, seconds, vibrations, 1);
}

Tween Tween::PunchLocalRotation(Object* target, Vec3 degrees, float seconds, int vibrations) {
  return Punch(target, kLocalEuler, degrees, seconds, vibrations, 1);
}

void Tween::StopAll(const Referable* target) {
  TweenSystem::Get().ShowOwed(target);
  for (const auto& playable : TweenSystem::Get().Of(target)) playable->stopped = true;
}

void Tween::CompleteAll(const Referable* target) {
  for (const auto& playable : TweenSystem::Get().Of(target)) Tween(playable).Complete();
}

void Tween::SetPausedAll(const Referable* target, bool paused) {
  for (const auto& playable : TweenSystem::Get().Of(target)) playable->paused = paused;
}

bool Tween::IsTweening(const Referable* target) { return !TweenSystem::Get().Of(target).empty(); }

Tween Tween::WithEase(Ease ease) const {
  if (const auto p = playable.lock()) p->ease = ease;
  return *this;
}

Tween Tween::WithDelay(float seconds) const {
  if (const auto p = playable.lock()) p->delay = seconds;
  return *this;
}

Tween Tween::WithCycles(int cycles, CycleMode mode) const {
  if (const auto p = playable.lock()) {
    // A negative count means forever, and 0 is raised to 1, so it plays at least once.
    p->cycles = cycles < 0 ? kForever : std::max(cycles, 1);
    p->mode = mode;
  }
  return *this;
}

Tween Tween::InRealTime() const {
  if (const auto p = playable.lock()) p->realTime = true;
  return *this;
}

// One call is kept, so a second OnComplete replaces the first. While the tween exists `owner` is
// read at once and must not be null.
Tween Tween::OnComplete(const Referable* owner, std::function<void()> call) const {
  if (const auto p = playable.lock()) {
    p->onComplete = std::move(call);
    p->onCompleteLife = owner->Life();
  }
  return *this;
}

bool Tween::Alive() const {
  const auto p = playable.lock();
  return p && p->Alive();
}

void Tween::Stop() const {
  if (const auto p = playable.lock()) {
    // It stops where it would have been shown last.
    if (p->owed) TweenSystem::Get().ShowOwed(p->target);
    p->stopped = true;
  }
}

void Tween::Complete() const {
  const auto p = playable.lock();
  if (!p) return;
  // An endless tween has no end to seek, so it is first given one: a single cycle for Restart, or
  // two for Yoyo, there and back.
  if (p->cycles == kForever) p->cycles = p->mode == CycleMode::Yoyo ? 2 : 1;
  p->Seek(p->TotalSeconds());
}

void Tween::SetPaused(bool paused) const {
  if (const auto p = playable.lock()) p->paused = paused;
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
  Until([tween = *this] { return !tween.Alive(); }).await_suspend(waiting);
}

Sequence::Sequence(const Referable* target) : Tween(TweenSystem::Get().Create(target, 0)) { WithEase(Ease::Linear); }

// Moves the starting point of new steps to the present end. After a step of 0.3 seconds and a
// grouped one of 0.5, the next chained step starts at 0.5.
Sequence Sequence::Chain(const Tween& tween) const {
  if (const auto p = playable.lock()) p->lastChainedAt = p->seconds;
  return Group(tween);
}

Sequence Sequence::Group(const Tween& tween) const {
  const auto p = playable.lock();
  const auto step = tween.playable.lock();
  if (!p || !step) return *this;
  step->inSequence = true;
  p->steps.push_back({p->lastChainedAt, step});
  p->seconds = std::max(p->seconds, p->lastChainedAt + step->TotalSeconds());
  return *this;
}

Sequence Sequence::ChainDelay(float seconds) const {
  return Alive() ? Chain(Delay(playable.lock()->target, seconds)) : *this;
}

Sequence Sequence::ChainCallback(std::function<void()> call) const {
  // Asked first because the pointer is followed below without a check.
  if (!Alive()) return *this;
  const Referable* const target = playable.lock()->target;
  return Chain(Delay(target, 0).OnComplete(target, std::move(call)));
}

}  // namespace Tillory
