/*
 * Drives coroutines on behalf of their owners. Start lists a routine and at once runs it to its
 * first wait; Tick then tests the waits in order of starting and resumes what is due. While a
 * routine runs, `running` points at it, which is how a Wait finds the state it belongs to.
 * Stopping marks a state, and Tick drops it later.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/base/app_static.h"
#include "engine/base/clock.h"
#include "engine/base/guarded.h"
#include "engine/base/prefetch.h"

namespace Tillory {

namespace {
AppStatic<Scheduler> scheduler;

bool Matches(const Detail::RoutineState& routine, const Referable* owner, RoutineKind kind, std::string_view name) {
  return routine.owner == owner && routine.kind == kind && (name.empty() || routine.name == name) && !routine.Over();
}
}  // namespace

bool Detail::RoutineState::Over() const { return stopped || !std::ranges::all_of(hosts, &Lifetime::Alive); }

void Detail::EnterHost(const Lifetime& host) { scheduler->Running().hosts.push_back(host); }

void Detail::LeaveHost() { scheduler->Running().hosts.pop_back(); }

bool RoutineHandle::Running() const {
  const auto routine = state.lock();
  return routine && !routine->Over();
}

void RoutineHandle::Stop() {
  if (const auto routine = state.lock()) routine->stopped = true;
}

Scheduler& Scheduler::Get() { return *scheduler; }

RoutineHandle Scheduler::Start(const Referable* owner, RoutineKind kind, std::string_view name, Routine routine) {
  const auto state = std::make_shared<Detail::RoutineState>();
  state->owner = owner;
  state->kind = kind;
  state->name = name;
  state->hosts.push_back(owner->Life());
  // The host and the handle are read before the move below, which leaves `routine` without a
  // coroutine.
  if (const auto& host = routine.handle.promise().host) state->hosts.push_back(*host);
  state->waiting = routine.handle;
  state->root = std::move(routine);
  routines.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void Scheduler::Stop(const Referable* owner, RoutineKind kind, std::string_view name) {
  for (const auto& routine : routines) {
    if (Matches(*routine, owner, kind, name)) routine->stopped = true;
  }
}

bool Scheduler::Has(const Referable* owner, RoutineKind kind, std::string_view name) const {
  return std::ranges::any_of(routines, [&](const auto& routine) { return Matches(*routine, owner, kind, name); });
}

// Coroutines are only ever freed here, so none is pulled from under itself.
void Scheduler::Tick() {
  const int64_t frame = Clock::Get().frame;
  // The count is taken first, so a routine started during the loop waits for the next tick.
  // Starting one may also move the list's storage, so `routine` refers to the state itself, not to
  // a slot.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    // The state is fetched twice as far ahead, so that it is likely in the cache when the next
    // line reads its `hosts`.
    if (i + 2 * kPrefetchAhead < count) PrefetchWhole(routines[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < count) __builtin_prefetch(routines[i + kPrefetchAhead]->hosts.data());
    Detail::RoutineState& routine = *routines[i];
    if (routine.Over() || routine.waitingSinceFrame == frame) continue;
    bool due = false;
    Guarded(routine.owner, "a wait", [&] {
      routine.stopped = true;  // Stays so when the condition throws.
      due = routine.waitIsOver();
      routine.stopped = false;
    });
    if (due) Resume(routine);
  }

  std::vector<std::shared_ptr<Detail::RoutineState>> finished;
  // Destroying a coroutine runs the destructors of its locals, which may start or stop routines;
  // `finished` puts that off until the list is whole again.
  std::erase_if(routines, [&](const auto& routine) { return routine->Over() && (finished.push_back(routine), true); });
}

void Scheduler::Resume(Detail::RoutineState& routine) {
  // A routine may start another, which runs inside it; the outer one is put back afterwards.
  Detail::RoutineState* const outer = std::exchange(running, &routine);
  routine.waiting.resume();
  running = outer;
  // `waiting` may be an inner coroutine, so the root tells whether the whole routine has ended.
  if (!routine.root.handle.done()) return;

  routine.stopped = true;
  if (const std::exception_ptr failure = routine.root.handle.promise().failure) {
    Guarded(routine.owner, "a routine", [&] { std::rethrow_exception(failure); });
  }
}

}  // namespace Tillory
