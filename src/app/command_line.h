// What the game's and playtest's command lines have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/app.h"

namespace CLI {
class App;
}

namespace Tillory {

// Adds --data-dir, --settings, --size and --version, which write into `options`.
void AddCommonOptions(CLI::App& parser, AppOptions& options);

// Parses, then runs. Any failure becomes one line on standard error and a non-zero result.
int RunCommandLine(CLI::App& parser, int argc, char** argv, const std::function<void()>& run);

// The machine's own clock and time zone.
WallTime SystemWallTime();

}  // namespace Tillory
