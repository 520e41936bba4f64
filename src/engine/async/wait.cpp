/*
 * Builds the conditions that routines wait on and, when one suspends, hands its condition and
 * innermost coroutine to the running RoutineState, where Scheduler::Tick tests it.
 */
#include "engine/async/wait.h"

#include "engine/async/pool.h"
#include "engine/async/scheduler.h"
#include "engine/base/clock.h"

namespace Tillory {

namespace {
// Sixty frames of a sixtieth of a second are one second, however the sum rounds.
constexpr double kRoundingSlack = 1e-5;

Wait UntilClockReads(const double& reading, float secondsFromNow) {
  // The clock is held by reference, so each test reads its present value, while the deadline is
  // fixed now: 1 second from 10 is due at 10.99999.
  return {[&reading, due = reading + secondsFromNow - kRoundingSlack] { return reading >= due; }, false};
}
}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  Detail::RoutineState& routine = Scheduler::Get().Running();
  routine.waiting = waiting;
  routine.waitIsOver = std::move(over);
  // Tick skips a wait begun in its own frame, so even Seconds(0) lasts a frame.
  routine.waitingSinceFrame = Clock::Get().frame;
}

Wait Seconds(float seconds) { return UntilClockReads(Clock::Get().now, seconds); }

Wait RealSeconds(float seconds) { return UntilClockReads(Clock::Get().realNow, seconds); }

Wait NextFrame() {
  return {[] { return true; }, false};
}

Wait Until(std::function<bool()> condition) { return {std::move(condition), true}; }

Wait Detail::RunOnPool(std::function<void()> work) {
  // The work is queued here, when the wait is made, not at its first test.
  return {[job = Pool::Get().Submit(std::move(work))] { return Pool::Get().IsDone(job); }, false};
}

}  // namespace Tillory
