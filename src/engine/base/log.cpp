/*
 * Sends each line to the listener if one is set, and otherwise to a coloured stderr logger built
 * on first use, unless output is off. The switch and the error count are atomics, readable without
 * the lock.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace Tillory::Log {

namespace {
std::atomic<bool> outputOn = true;
std::atomic<int> errors = 0;
std::mutex listenerMutex;
std::function<void(Level, std::string_view)> currentListener;

spdlog::logger& Output() {
  static spdlog::logger logger = [] {
    spdlog::logger made("tillory", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%H:%M:%S.%e %^%l%$ %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum OutputLevel(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}
}  // namespace

void Write(Level level, std::string_view line) {
  if (level == Level::Error) ++errors;
  // Held while the listener runs, so once SetListener returns, no other thread is still inside the
  // old one. The mutex is not recursive: a listener must not log or call SetListener itself.
  const std::scoped_lock lock(listenerMutex);
  if (currentListener) {
    currentListener(level, line);
  } else if (outputOn) {
    Output().log(OutputLevel(level), spdlog::string_view_t(line.data(), line.size()));
  }
}

void SetEnabled(bool enabled) { outputOn = enabled; }

bool Enabled() { return outputOn; }

int ErrorCount() { return errors; }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(listenerMutex);
  currentListener = std::move(listener);
}

void Reset() {
  outputOn = true;
  errors = 0;
}

}  // namespace Tillory::Log
