// The real game in a fresh data folder, played through the playtest driver. Its world is built by the first frame,
// so a test can arrange preferences, settings and files first. An error line that the test did not take fails it.
#pragma once

#include <sstream>
#include <string>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/targets.h"
#include "support/engine_test.h"

namespace Tillory::Quornfield {

class GameTest : public testing::Test {
 protected:
  // Lines of a playtest script.
  void Play(const std::string& lines) {
    std::istringstream stream(lines);
    script.Run(stream);
  }

  LogCapture log;
  Playtest::Driver driver;
  Playtest::Script script{driver};
};

}  // namespace Tillory::Quornfield
