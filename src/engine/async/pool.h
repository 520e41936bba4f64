// The threads that do slow work beside the frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Tillory {

class Pool {
 public:
  static Pool& Get();
  // Finishes the work that is queued.
  ~Pool();

  std::shared_future<void> Submit(std::function<void()> work);
  // In lockstep this waits, so the answer never depends on how fast the machine is.
  bool IsDone(const std::shared_future<void>& job) const;

  bool lockstep = true;

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::packaged_task<void()>> queue;
  size_t idleThreads = 0;
  bool closing = false;
  std::vector<std::thread> threads;
};

}  // namespace Tillory
