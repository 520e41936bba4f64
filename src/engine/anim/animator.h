// Plays a state machine of clips on a list of joints, cross-fading between states and firing the clips' events.
// Clips are functions of time, so they can also blend by the animator's parameters.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

struct JointPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
};

struct ClipEvent {
  float phase = 0;  // When it fires, in 0..1 of the clip.
  std::string name;
  int argument = 0;
};

struct AnimatorState {
  std::string name;
  float seconds = 1;
  bool loop = true;
  // Changes `pose`, which arrives as the rest pose with one entry a joint. `phase` runs 0..1 over the clip.
  std::function<void(const Animator& animator, float phase, std::span<JointPose> pose)> clip;
  std::vector<ClipEvent> events;
  // A float parameter that multiplies this state's speed.
  std::string speedParameter;
};

// Taken as soon as all that it names holds. The first that matches wins.
struct AnimatorTransition {
  std::string from;  // Empty: any state; any other than `to`, unless there is a trigger.
  std::string to;
  std::function<bool(const Animator&)> when;
  std::string trigger;  // Used up by the transition.
  bool atClipEnd = false;
  float fadeSeconds = 0.15f;
};

// Shared by every animator that plays it. The first state is where they begin.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

class Animator : public Component {
 public:
  // Name and argument of each clip event.
  Event<const std::string&, int> onClipEvent;
  float speed = 1;
  bool useRealTime = false;
  // Set before SetJoints: the joints are posed only when they are drawn, read or set, or when physics steps, and
  // not each frame. For joints that only their meshes and what they hold follow. Events fire as ever.
  bool poseWhenNeeded = false;

  // Their present local poses become the rest pose.
  void SetJoints(const std::vector<Object*>& objects);
  // Starts at the first state; the parameters stay.
  void SetController(std::shared_ptr<const AnimatorController> value);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

  // A parameter that was never set reads 0, except as a speedParameter, where it counts as 1.
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float Float(std::string_view name, float unset = 0) const;
  int Int(std::string_view name) const { return static_cast<int>(Float(name)); }
  bool Bool(std::string_view name) const { return Float(name) != 0; }

  void Play(std::string_view state, float fadeSeconds = 0, float startPhase = 0);
  std::string_view StateName() const;
  // Cycles played of the present state; stops at 1 for a clip that does not loop.
  float Phase() const { return phase; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  void Advance(float seconds);
  // The transitions that can leave the current state, in their order, found when it is entered.
  void FindWaysOut();
  void TakeTransition();
  void FireEvents(const AnimatorState& state, float from, float to);
  void ApplyPose();
  // Poses the joints now if a pose is owed.
  void Settle();
  void Wake();

  // A parameter's name, kept once for every animator, so that finding a parameter compares addresses, not letters.
  using Name = const std::string*;
  // Null for a name that no animator has been given.
  static Name Known(std::string_view name);
  static Name Named(std::string_view name);
  float FloatOf(Name name, float unset) const;

  std::shared_ptr<const AnimatorController> controller;
  // Side by side, not in a tree: an animator has a handful, read by name many times a frame.
  std::vector<std::pair<Name, float>> parameters;
  std::vector<Ref<Object>> joints;
  std::vector<JointPose> restPose;
  std::vector<JointPose> pose;
  std::vector<JointPose> fadeFrom;
  const AnimatorState* current = nullptr;
  struct WayOut {
    const AnimatorTransition* transition;
    Name trigger;  // Null for a transition without one.
    bool atClipEnd;
  };
  std::vector<WayOut> waysOut;
  float phase = 0;
  float fadeLeft = 0;
  float fadeLength = 0;
  // An animator at the end of a clip that does not loop sleeps until a parameter changes.
  bool ticking = false;
  bool listed = false;
  bool owesPose = false;
};

}  // namespace Tillory
