// Coroutines. A Task does nothing until it is awaited or handed to Component::StartRoutine or StartAsync.
// Coroutines take their parameters by value, and a coroutine lambda captures nothing.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/ref.h"

namespace Tillory {

namespace Detail {
struct PromiseBase {
  struct ResumeCaller {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
      return finished.promise().caller;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { failure = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
  // The life of the object whose member this coroutine is. A routine that awaits it ends with that object too.
  std::optional<Lifetime> host;
};

void EnterHost(const Lifetime& host);
void LeaveHost();

template <class T>
struct Outcome {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }

  std::optional<T> value;
};

template <>
struct Outcome<void> {
  void return_void() {}
  void Take() {}
};

struct RoutineState;
}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::PromiseBase, Detail::Outcome<T> {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::derived_from<Self, Referable>
    explicit promise_type(Self& self, Args&...) {
      host = self.Life();
    }

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle.promise().caller = caller;
    if (handle.promise().host) Detail::EnterHost(*handle.promise().host);
    return handle;
  }
  T await_resume() {
    if (handle.promise().host) Detail::LeaveHost();
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    return handle.promise().Take();
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

  std::coroutine_handle<promise_type> handle;
};

using Routine = Task<void>;

// For starting a task whose result nobody needs.
template <class T>
Routine Discard(Task<T> task) {
  co_await task;
}

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RoutineState> routine) : state(std::move(routine)) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Detail::RoutineState> state;
};

}  // namespace Tillory
