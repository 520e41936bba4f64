// Writes one file again and again on a thread of its own. Of the versions that wait their turn, only the last counts.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Tillory {

class LatestFileWriter {
 public:
  using Job = std::function<void()>;

  ~LatestFileWriter();

  void Post(Job job);
  void WaitUntilIdle();
  // The message of a job that threw since the last call.
  std::optional<std::string> TakeFailure();

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable changed;
  Job waiting;
  std::optional<std::string> failure;
  bool busy = false;
  bool closing = false;
  std::thread thread{[this] { Run(); }};
};

}  // namespace Tillory
