/*
 * Runs file jobs one by one on a background thread and brings their results back. Post queues an
 * entry, the thread takes it from the front and runs it without the lock, and Drain or ReportDone
 * collects the outcomes and runs the reports on the calling thread. One mutex guards the queue and
 * flags, and one condition variable wakes both the thread and whoever waits for it.
 */
#include "engine/io/file_queue.h"

#include <unistd.h>
#include <condition_variable>

#include <csignal>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/files.h"

namespace Tillory::FileQueue {
namespace {

// The test that asked for the death learns whether the job had that many steps.
void Die() {
  // Steps left over mean that the job took fewer than asked for. With step 0 none are left, and
  // the process dies without a message.
  if (Files::StepsLeftBeforeDeath() > 0) {
    constexpr std::string_view kUntaken = "The job ended before the step of its death.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kUntaken.data(), kUntaken.size());
  }
  raise(SIGKILL);
}

struct Entry {
  std::string key;
  Job job;
  FileQueue::Report report;
};

struct Outcome {
  FileQueue::Report report;
  std::optional<std::string> failure;
};

// Lives until the program ends, and writes what still waits before it goes. It logs nothing itself, as the log may be
// gone by then; its reports do, on the thread that drains.
class Writer {
 public:
  static Writer& Get() {
    static Writer writer;
    return writer;
  }

  ~Writer() {
    {
      const std::scoped_lock lock(mutex);
      closing = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Post(Entry entry) {
    {
      std::unique_lock lock(mutex);
      if (abandoned) return;
      // A disk that has stalled holds the game back here, rather than letting copies of the shop pile up in memory.
      changed.wait(lock, [this] { return waiting.size() < mostWaiting; });
      // Only the last entry is compared. With A, B waiting, a new A goes behind B, since putting
      // it in the first one's place would write it ahead of B. A replaced entry takes its report
      // with it.
      if (!entry.key.empty() && !waiting.empty() && waiting.back().key == entry.key) {
        waiting.back() = std::move(entry);
      } else {
        waiting.push_back(std::move(entry));
      }
    }
    changed.notify_all();
  }

  void Abandon(bool value) {
    {
      const std::scoped_lock lock(mutex);
      abandoned = value;
      if (value) waiting.clear();
    }
    changed.notify_all();
  }

  void DieInJob(int job, int step) {
    const std::scoped_lock lock(mutex);
    jobsBeforeDeath = job;
    deathStep = step;
  }

  std::vector<Outcome> TakeOutcomes(bool wait) {
    std::unique_lock lock(mutex);
    // The running job has already left `waiting`, so `busy` is needed to tell that it is not done.
    if (wait) changed.wait(lock, [this] { return waiting.empty() && !busy; });
    return std::exchange(outcomes, {});
  }

 private:
  Writer() = default;

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return !waiting.empty() || closing; });
      // Empty here means closing. While jobs remain, closing alone does not end the loop.
      if (waiting.empty()) return;
      Entry entry = std::move(waiting.front());
      waiting.pop_front();
      busy = true;
      // From 2, the first job leaves 1 and the second reaches 0 and dies. At 0 nothing is counted.
      const bool dies = jobsBeforeDeath > 0 && --jobsBeforeDeath == 0;
      const int step = deathStep;
      lock.unlock();
      if (dies) Files::DieAtNthStepOfThisThread(step);
      std::optional<std::string> failure;
      try {
        entry.job();
      } catch (const std::exception& error) {
        failure = error.what();
      }
      if (dies) Die();
      lock.lock();
      if (entry.report) outcomes.push_back({std::move(entry.report), std::move(failure)});
      busy = false;
      changed.notify_all();
    }
  }

  static constexpr std::size_t mostWaiting = 64;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Entry> waiting;
  std::vector<Outcome> outcomes;
  bool busy = false;
  bool closing = false;
  bool abandoned = false;
  int jobsBeforeDeath = 0;
  int deathStep = 0;
  // Declared last, because the thread starts at once and uses the members above, which must be
  // ready by then.
  std::thread thread{[this] { Run(); }};
};

void RunReports(const std::vector<Outcome>& outcomes) {
  // The lock is no longer held here, so a report may itself post a job.
  for (const Outcome& outcome : outcomes) outcome.report(outcome.failure);
}

}  // namespace

void Post(Job job, FileQueue::Report report, std::string key) {
  Writer::Get().Post({std::move(key), std::move(job), std::move(report)});
}

void Write(std::filesystem::path path, Encoder encode, FileQueue::Report report) {
  // Copied out before the path moves into the job.
  std::string key = path.string();
  Post([path = std::move(path), encode = std::move(encode)] { Files::Write(path, encode()); }, std::move(report),
       std::move(key));
}

void Drain() { RunReports(Writer::Get().TakeOutcomes(true)); }

void ReportDone() { RunReports(Writer::Get().TakeOutcomes(false)); }

void Abandon() {
  Writer::Get().Abandon(true);
  // Nothing waits any more, so this lasts only as long as the running job. Outcomes not yet
  // reported are thrown away here.
  Writer::Get().TakeOutcomes(true);
}

void Resume() { Writer::Get().Abandon(false); }

void DieInJob(int job, int step) { Writer::Get().DieInJob(job, step); }

}  // namespace Tillory::FileQueue
