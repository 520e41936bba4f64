// Holds every running routine and resumes those whose wait is over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"

namespace Tillory {

enum class RoutineKind { Routine, Async, TimedCall };

struct Detail::RoutineState {
  bool Over() const;

  Task<void> root;
  const Referable* owner = nullptr;
  RoutineKind kind = RoutineKind::Routine;
  std::string name;
  // The owner's life, then that of each object whose coroutine is being awaited.
  std::vector<Lifetime> hosts;
  std::coroutine_handle<> waiting;
  std::function<bool()> waitIsOver;
  int64_t waitingSinceFrame = 0;
  bool stopped = false;
};

class Scheduler {
 public:
  static Scheduler& Get();

  RoutineHandle Start(const Referable* owner, RoutineKind kind, std::string_view name, Routine routine);
  // An empty name matches every routine of that kind.
  void Stop(const Referable* owner, RoutineKind kind, std::string_view name = {});
  bool Has(const Referable* owner, RoutineKind kind, std::string_view name) const;
  void Tick();
  void Clear() { routines.clear(); }

  Detail::RoutineState& Running() const { return *running; }

 private:
  void Resume(Detail::RoutineState& routine);

  std::vector<std::shared_ptr<Detail::RoutineState>> routines;
  Detail::RoutineState* running = nullptr;
};

}  // namespace Tillory
