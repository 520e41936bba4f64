// Base of all behaviour. An object owns its components; the engine calls the hooks that a component overrides.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory {

class Component : public Referable {
 public:
  ~Component() override;

  Object* Owner() const { return owner; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an object that is active all the way up, and past OnEnable.
  bool ActiveAndEnabled() const { return live; }
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs at once up to its first wait. Ends with this component, and when its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // The same, but only the end of this component stops it. For loading, saving and service calls.
  RoutineHandle StartAsync(Routine routine);

  // Timed calls, in game time. They go on while the object is inactive. A name is needed only to cancel or ask.
  void Invoke(float delay, std::function<void()> call) { Invoke({}, delay, std::move(call)); }
  void Invoke(std::string_view name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

 protected:
  // Subscribes until this component is next disabled. Call it in OnEnable.
  template <class... Args>
  void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    event.AddWhile(EnabledSpan(), this, std::move(handler));
  }
  template <class T, class Result, class... Args, class... Params>
  void Listen(Event<Args...>& event, Result (T::*method)(Params...)) {
    Listen(event, [self = static_cast<T*>(this), method](const Args&... args) { (self->*method)(args...); });
  }

  // Straight after being added, before any field is set, active or not.
  virtual void OnAttached() {}
  // Once, when the object is first active. All that one BuildScope made has had Awake before any has OnEnable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only after Awake. Whatever is destroyed in the same frame can still be reached.
  virtual void OnDestroy() {}

  // These two reach every awake component on an active object, enabled or not. So do contacts and presses.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Contacts reach the collider's object and, where that is another, the object of its rigid body.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // A component that does not override it hears no more stays.
  virtual void OnCollisionStay(const Collision& collision);
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnControllerHit(const ControllerHit& /*hit*/) {}

  // A finger or the mouse went down on this object's collider; later, wherever it is by then, it came up.
  virtual void OnWorldPress() {}
  virtual void OnWorldRelease() {}

  // The world pose changed. An ancestor's move is told once, until the pose is next read: note it and return.
  // A component that does not override it is not told again.
  virtual void OnTransformChanged();
  // This object or an ancestor got another parent.
  virtual void OnParentChanged() {}
  // A child came, went or changed its place among its siblings.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Object;
  friend class World;
  friend class ComponentMessages;

  // Override these freely. They are private because the base versions take the component off the frame's lists.
  virtual void Update() { wantsUpdate = false; }
  virtual void FixedUpdate() { wantsFixedUpdate = false; }
  virtual void LateUpdate() { wantsLateUpdate = false; }

  Lifetime EnabledSpan();

  Object* owner = nullptr;
  Lifetime enabledSpan;
  bool enabled = true;
  bool live = false;
  bool awake = false;
  bool started = false;
  bool doomed = false;
  bool hasRoutines = false;
  bool wantsUpdate = true;
  bool wantsFixedUpdate = true;
  bool wantsLateUpdate = true;
  bool hearsMoves = true;
  bool hearsStays = true;
  unsigned char listed = 0;  // One bit for each of the world's lists that holds it.
};

}  // namespace Tillory
