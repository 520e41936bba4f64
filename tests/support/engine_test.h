// A bare engine on a virtual clock, with no game in it. An error line that the test did not take fails it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace Tillory {

// Collects the log while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // The error lines since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  bool Logged(std::string_view part) const;
  // The lines so far that hold it.
  int Count(std::string_view part) const;

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void Step(int frames = 1);
  void Play(float seconds) { Step(RoundToInt(seconds / kFrame)); }

  LogCapture log;
  std::optional<Engine> engine{std::in_place};
};

}  // namespace Tillory
