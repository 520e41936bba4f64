// What a routine can wait for. Waiting routines go on after the frame's updates, in the order they were started.
#pragma once

#include <coroutine>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/task.h"

namespace Tillory {

class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> condition, bool mayPassAtOnce) : over(std::move(condition)), checkNow(mayPassAtOnce) {}

  bool await_ready() const { return checkNow && over(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

 private:
  std::function<bool()> over;
  bool checkNow;
};

// Game time, which stands still while the time scale is 0. At least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
// Tested at once and then every frame.
Wait Until(std::function<bool()> condition);

// A timed call in real time, to hand to StartRoutine or StartAsync.
inline Routine AfterRealSeconds(float seconds, std::function<void()> call) {
  co_await RealSeconds(seconds);
  call();
}

namespace Detail {
// Queues `work` for a pool thread; the wait ends once it has run.
Wait RunOnPool(std::function<void()> work);
}  // namespace Detail

// Runs `work` on a pool thread and goes on here, on the main thread, with its result or its exception.
// `work` owns all that it touches (capture by value, no Ref), since the routine may be stopped while it runs.
template <class Work>
Task<std::invoke_result_t<Work>> OnPool(Work work) {
  auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  auto result = job->get_future();
  co_await Detail::RunOnPool([job] { (*job)(); });
  co_return result.get();
}

// Turns a callback into something to await: pass a copy as the callback, then `co_await answer.Get()`.
template <class T>
class Answer {
 public:
  void operator()(T result) const { value->emplace(std::move(result)); }
  Task<T> Get() const { return Await(value); }

 private:
  static Task<T> Await(std::shared_ptr<std::optional<T>> slot) {
    co_await Until([&slot] { return slot->has_value(); });
    co_return std::move(**slot);
  }

  std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace Tillory
