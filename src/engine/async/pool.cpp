/*
 * Runs submitted jobs on up to four threads, started on demand and kept until the pool is
 * destroyed. Submit queues a job under the mutex and wakes a thread. Work takes jobs oldest first
 * and runs them unlocked.
 */
#include "engine/async/pool.h"

#include <SDL_thread.h>

#include "engine/base/app_static.h"

namespace Tillory {

namespace {
constexpr size_t kMostThreads = 4;

AppStatic<Pool> pool;
}  // namespace

Pool& Pool::Get() { return *pool; }

Pool::~Pool() {
  {
    const std::scoped_lock lock(mutex);
    closing = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

std::shared_future<void> Pool::Submit(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  std::shared_future<void> job = queue.emplace_back(std::move(work)).get_future();
  // A thread counts as idle until it has taken a job: with one idle and two jobs queued, 1 < 2
  // starts another.
  if (idleThreads < queue.size() && threads.size() < kMostThreads) threads.emplace_back([this] { Work(); });
  changed.notify_one();
  return job;
}

bool Pool::IsDone(const std::shared_future<void>& job) const {
  if (lockstep) job.wait();
  return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Pool::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    ++idleThreads;
    changed.wait(lock, [this] { return closing || !queue.empty(); });
    --idleThreads;
    // The queue is empty here only when closing, so jobs already queued still run.
    if (queue.empty()) break;

    std::packaged_task<void()> job = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
  lock.unlock();
  // Images are decoded here, and SDL frees what it keeps per thread only for threads of its own making.
  SDL_TLSCleanup();
}

}  // namespace Tillory
