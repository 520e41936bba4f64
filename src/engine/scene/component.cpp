#include "engine/scene/component.h"

#include "engine/async/scheduler.h"
#include "engine/async/wait.h"
#include "engine/base/guarded.h"
#include "engine/scene/world.h"

namespace Tillory {

namespace {
// The call ends its own routine first, so that it no longer counts as pending and can schedule itself again.
Routine CallOnce(float delay, std::function<void()> call) {
  co_await Seconds(delay);
  Scheduler::Get().Running().stopped = true;
  call();
}

Routine CallRepeatedly(const Component* owner, float delay, float interval, std::function<void()> call) {
  co_await Seconds(delay);
  while (true) {
    Guarded(owner, "a repeating call", call);
    co_await Seconds(interval);
  }
}
}  // namespace

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) == value || !owner) return;
  World::Get().Refresh(std::array{this});
}

// Moves reach only the components that asked to hear them, so that moving a joint touches no other.
void Component::OnTransformChanged() {
  if (std::exchange(hearsMoves, false) && owner) --owner->movesHeard;
}

// Objects at rest against one another report stays each step; they reach only those that listen.
void Component::OnCollisionStay(const Collision& /*collision*/) {
  if (std::exchange(hearsStays, false) && owner) --owner->staysHeard;
}

void Component::Remove() { World::Get().doomedComponents.emplace_back(this); }

Lifetime Component::EnabledSpan() {
  if (!enabledSpan.Alive()) enabledSpan = Lifetime::Begin();
  return enabledSpan;
}

Component::~Component() { enabledSpan.End(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  hasRoutines = true;
  return Scheduler::Get().Start(this, RoutineKind::Routine, {}, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Scheduler::Get().Stop(this, RoutineKind::Routine);
}

RoutineHandle Component::StartAsync(Routine routine) {
  return Scheduler::Get().Start(this, RoutineKind::Async, {}, std::move(routine));
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
  Scheduler::Get().Start(this, RoutineKind::TimedCall, name, CallOnce(delay, std::move(call)));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
  Scheduler::Get().Start(this, RoutineKind::TimedCall, name, CallRepeatedly(this, delay, interval, std::move(call)));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Get().Stop(this, RoutineKind::TimedCall, name); }

void Component::CancelAllInvokes() { Scheduler::Get().Stop(this, RoutineKind::TimedCall); }

bool Component::IsInvoking(std::string_view name) const {
  return Scheduler::Get().Has(this, RoutineKind::TimedCall, name);
}

}  // namespace Tillory
