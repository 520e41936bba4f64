/*
 * Plays a controller's states on a set of joints. AnimationSystem::Tick calls Advance on the
 * listed animators, which takes a due transition, moves the phase on, gives or owes the pose and
 * raises clip events. An animator at rest after a clip drops off the list until Wake puts it back.
 * With poseWhenNeeded the pose is only owed, and Settle gives it later; whatever would alter an
 * owed pose must call Settle first.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <unordered_set>

#include "engine/anim/animation_system.h"
#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/base/prefetch.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
AppStatic<AnimationSystem> animationSystem;

JointPose Blend(const JointPose& from, const JointPose& to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend turn
  // the short way.
  const Quat nearer = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
  return {Lerp(from.position, to.position, t), glm::normalize(from.rotation * (1 - t) + nearer * t),
          Lerp(from.scale, to.scale, t)};
}
}  // namespace

AnimationSystem& AnimationSystem::Get() { return *animationSystem; }

void AnimationSystem::Tick() {
  // By index, with the size read anew, because a clip or listener may wake another animator and so
  // grow the list.
  for (size_t i = 0; i < playing.size(); ++i) {
    PrefetchAhead(playing, i, [](const Animator& ahead) {
      __builtin_prefetch(ahead.waysOut.data());
      __builtin_prefetch(ahead.parameters.data());
    });
    Animator* const animator = playing[i];
    if (!animator || !animator->ActiveAndEnabled() || !animator->ticking) continue;
    Guarded(animator, "a clip", [&] { animator->Advance(animator->useRealTime ? Time::RealDelta() : Time::Delta()); });
  }
  std::erase_if(playing, [](Animator* animator) {
    // The flag must match the list: an animator dropped while still marked as listed would never
    // be added again by Wake.
    if (animator) animator->listed = animator->ticking && animator->ActiveAndEnabled();
    return !animator || !animator->listed;
  });
}

void AnimationSystem::Owe(Animator* animator) {
  owing.emplace_back(animator);
  Object::owedPoses = [] { animationSystem->Settle(); };
}

// One at a time, so that a pose read while another is being given is given too.
void AnimationSystem::Settle() {
  while (!owing.empty()) {
    Animator* const animator = owing.back();
    owing.pop_back();
    // Taken off before the last pose is given, when the list is already empty. A pose owed
    // meanwhile sets it again through Owe.
    if (owing.empty()) Object::owedPoses = nullptr;
    // The animator may be gone, or may have settled by itself, in which case its Settle does
    // nothing.
    if (animator) animator->Settle();
  }
  Object::owedPoses = nullptr;
}

void Animator::SetJoints(const std::vector<Object*>& objects) {
  Settle();
  if (poseWhenNeeded) {
    for (Object* joint : objects) joint->PoseWhenNeeded();
  }
  joints.assign(objects.begin(), objects.end());
  // The joints' present pose becomes the rest pose, so they should stand at rest when this is
  // called.
  restPose.clear();
  for (const Object* joint : objects) {
    restPose.push_back({joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()});
  }
  pose = restPose;
  // Any fade ends here, since fadeFrom still holds the old joints and may be shorter than the new
  // list.
  fadeLeft = 0;
  Wake();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
  Settle();
  controller = std::move(value);
  current = controller && !controller->states.empty() ? &controller->states.front() : nullptr;
  // The ways out point into the controller's transitions, so they have to be found again whenever
  // it or the state changes.
  FindWaysOut();
  phase = 0;
  fadeLeft = 0;
  Wake();
}

namespace {
// Lets the set be searched by string_view without building a string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
// Never shrinks: the names are those the game's controllers and rules use, a few dozen.
std::unordered_set<std::string, NameHash, std::equal_to<>>& Names() {
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  return names;
}
}  // namespace

// A name stands for its address in the set, which stays put as the set grows, so names compare as
// pointers. Looking one up here adds nothing.
Animator::Name Animator::Known(std::string_view name) {
  const auto found = Names().find(name);
  return found == Names().end() ? nullptr : &*found;
}

Animator::Name Animator::Named(std::string_view name) {
  if (Name known = Known(name)) return known;
  return &*Names().emplace(name).first;
}

void Animator::SetFloat(std::string_view name, float value) {
  // An owed pose is of the parameters as they were.
  Settle();
  const Name key = Named(name);
  const auto entry = std::ranges::find(parameters, key, &std::pair<Name, float>::first);
  if (entry == parameters.end()) {
    parameters.emplace_back(key, value);
  } else if (std::exchange(entry->second, value) == value) {
    return;
  }
  Wake();
}

float Animator::Float(std::string_view name, float unset) const {
  const Name key = Known(name);
  return key ? FloatOf(key, unset) : unset;
}

float Animator::FloatOf(Name name, float unset) const {
  const auto entry = std::ranges::find(parameters, name, &std::pair<Name, float>::first);
  return entry == parameters.end() ? unset : entry->second;
}

void Animator::Play(std::string_view state, float fadeSeconds, float startPhase) {
  if (!controller) return;
  const auto found = std::ranges::find(controller->states, state, &AnimatorState::name);
  if (found == controller->states.end()) throw std::logic_error("No animator state \"" + std::string(state) + "\"");
  // Must come before the state changes: the owed pose belongs to the old state, and the fade below
  // starts from it.
  Settle();
  current = &*found;
  FindWaysOut();
  phase = startPhase;
  fadeFrom = pose;
  // With no fade time fadeLeft is 0, so ApplyPose skips the blend and never divides by a zero
  // length.
  fadeLeft = fadeLength = fadeSeconds;
  Wake();
}

std::string_view Animator::StateName() const { return current ? std::string_view(current->name) : ""; }

void Animator::OnEnable() { Wake(); }

// A pose owed is given as it would have been in the frame that owes it.
void Animator::OnDisable() { Settle(); }

void Animator::Wake() {
  ticking = current != nullptr;
  // An inactive animator isn't marked as listed, so OnEnable can still add it.
  if (ticking && ActiveAndEnabled() && !std::exchange(listed, true)) animationSystem->Add(this);
}

void Animator::Advance(float seconds) {
  // An event's listener may swap the controller, and with it the state being played.
  const auto heldController = controller;
  const bool wasAtEnd = !current->loop && phase >= 1;
  TakeTransition();

  // Read after TakeTransition, so a state entered this frame also moves on this frame.
  const AnimatorState& state = *current;
  const float rate = speed * (state.speedParameter.empty() ? 1 : Float(state.speedParameter, 1));
  const float before = phase;
  // A tenth of a second in a 2 second clip at rate 1 adds 0.05. A negative rate counts as 0. A
  // loop's phase runs on past 1, and ApplyPose wraps it.
  phase += seconds * std::max(rate, 0.0f) / state.seconds;
  if (!state.loop) phase = std::min(phase, 1.0f);
  fadeLeft = std::max(fadeLeft - seconds, 0.0f);
  if (!poseWhenNeeded) {
    ApplyPose();
  } else if (!std::exchange(owesPose, true)) {
    animationSystem->Owe(this);
  }
  // Rests only after a whole frame at the end, which gives transitions at the clip's end their
  // chance. `before` is read after the transition, so a state just entered from its start keeps
  // ticking. Comes before the events, so that a listener can wake the animator again.
  if (wasAtEnd && before >= 1 && fadeLeft == 0) ticking = false;
  FireEvents(state, before, phase);
}

void Animator::FindWaysOut() {
  waysOut.clear();
  if (!current) return;
  for (size_t i = 0; i < controller->transitions.size(); ++i) {
    const AnimatorTransition& transition = controller->transitions[i];
    // A transition without a `from` leaves any state, but without a trigger it may not lead back
    // to the same state, or it could restart it every frame.
    const bool leavesThis = transition.from.empty() ? transition.to != current->name || !transition.trigger.empty()
                                                    : transition.from == current->name;
    if (leavesThis) {
      waysOut.push_back(
          {&transition, transition.trigger.empty() ? nullptr : Named(transition.trigger), transition.atClipEnd});
    }
  }
}

void Animator::TakeTransition() {
  // Each lies apart, so all are asked for at once and their misses overlap.
  for (const WayOut& way : waysOut) __builtin_prefetch(&way.transition->when);
  // By index: Play finds the ways out of the state that it enters.
  for (size_t i = 0; i < waysOut.size(); ++i) {
    const WayOut& way = waysOut[i];
    if (way.atClipEnd && phase < 1) continue;
    if (way.trigger && FloatOf(way.trigger, 0) == 0) continue;
    const AnimatorTransition& transition = *way.transition;
    if (transition.when && !transition.when(*this)) continue;

    // Spent at once, so that one trigger gives one transition.
    if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
    Play(transition.to, transition.fadeSeconds);
    // One transition a frame: the first that fits, in the controller's order, wins.
    return;
  }
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  for (const ClipEvent& event : state.events) {
    // Finds the event's next turn in a loop: for an event at 0.25 and a step from 1.9 to 2.3,
    // ceil(1.65) = 2 gives 2.25, which fires.
    const float next = state.loop ? event.phase + std::ceil(from - event.phase) : event.phase;
    // The range leaves out its end, so that an event on a frame's edge fires once. A clip that
    // doesn't loop stops at exactly 1, so without this an event at 1 would never fire.
    const bool closesClip = !state.loop && from < 1 && to >= 1;
    if (next >= from && (next < to || closesClip)) onClipEvent.Raise(event.name, event.argument);
  }
}

void Animator::Settle() {
  // The flag is cleared first, so a pose read from within the clip doesn't begin this again.
  if (std::exchange(owesPose, false)) Guarded(this, "a clip", [&] { ApplyPose(); });
}

void Animator::ApplyPose() {
  if (!current) return;
  // Starts from rest, so joints that the clip leaves alone go back there.
  pose = restPose;
  if (current->clip) current->clip(*this, current->loop ? Repeat(phase, 1) : phase, pose);
  for (size_t i = 0; i < joints.size(); ++i) {
    // The blend is kept in `pose`, so a Play in mid-fade goes on from what is on screen.
    if (fadeLeft > 0) pose[i] = Blend(fadeFrom[i], pose[i], SmoothStep(1 - fadeLeft / fadeLength));
    if (Object* joint = joints[i]) {
      joint->SetLocalPose(pose[i].position, pose[i].rotation);
      joint->SetLocalScale(pose[i].scale);
    }
  }
}

}  // namespace Tillory
