/*
 * Keeps log lines for tests to search, turns errors that were not taken into failures, and steps
 * the engine by frames of fixed length.
 */
#include "support/engine_test.h"

#include "engine/base/log.h"

namespace Tillory {

LogCapture::LogCapture() {
  Log::SetListener([this](Log::Level level, std::string_view line) {
    lines.emplace_back(line);
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  // The listener holds `this`, so it must go before the lists it writes to.
  Log::SetListener(nullptr);
  for (const std::string& line : errors) ADD_FAILURE() << "Error line: " << line;
}

bool LogCapture::Logged(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

int LogCapture::Count(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
}

}  // namespace Tillory
