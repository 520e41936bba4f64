/*
 * Runs posted jobs one at a time on a thread of its own. Post overwrites a single waiting slot, so
 * if B and C are posted while A runs, B is dropped and C runs next. The mutex guards the slot, the
 * flags and the failure.
 */
#include "engine/io/latest_file_writer.h"

#include <exception>
#include <utility>

namespace Tillory {

LatestFileWriter::~LatestFileWriter() {
  {
    const std::scoped_lock lock(mutex);
    closing = true;
  }
  changed.notify_all();
  thread.join();
}

void LatestFileWriter::Post(Job job) {
  const std::scoped_lock lock(mutex);
  waiting = std::move(job);
  // The thread and the callers of WaitUntilIdle share this condition variable, so waking just one
  // could wake the wrong one.
  changed.notify_all();
}

void LatestFileWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !waiting && !busy; });
}

std::optional<std::string> LatestFileWriter::TakeFailure() {
  const std::scoped_lock lock(mutex);
  return std::exchange(failure, std::nullopt);
}

void LatestFileWriter::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return waiting || closing; });
    // Checks the slot and not `closing`, so a job posted last still runs before the destructor's
    // join returns.
    if (!waiting) return;
    const Job job = std::exchange(waiting, nullptr);
    // Set under the same lock that empties the slot, or WaitUntilIdle could take a running job for
    // idleness.
    busy = true;
    lock.unlock();
    std::optional<std::string> outcome;
    try {
      job();
    } catch (const std::exception& error) {
      outcome = error.what();
    }
    lock.lock();
    // A later success does not erase an untaken failure; a later failure replaces it.
    if (outcome) failure = std::move(outcome);
    busy = false;
    changed.notify_all();
  }
}

}  // namespace Tillory
