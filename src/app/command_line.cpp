/*
 * Fills AppOptions from the arguments and turns what parsing or running throws into an exit code.
 * The options are bound by reference and written while the parser parses, so they must outlive it,
 * and `run` starts with them already filled in.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <regex>

#include "version.h"

namespace Tillory {

namespace {
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr Vec2 kSmallestScreen{320, 180};
constexpr Vec2 kLargestScreen{8192, 8192};

Vec2 ParseSize(const std::string& text) {
  std::smatch numbers;
  // The whole text must match, and at most five digits a side keep stoi within range.
  if (std::regex_match(text, numbers, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
    const Vec2 size(std::stoi(numbers[1]), std::stoi(numbers[2]));
    // Clamping changes any size out of range: 100x200 becomes 320x200, which differs, so it is
    // refused.
    if (size == glm::clamp(size, kSmallestScreen, kLargestScreen)) return size;
  }
  throw CLI::ValidationError("--size", "\"" + text + "\" is not WIDTHxHEIGHT between 320x180 and 8192x8192");
}
}  // namespace

void AddCommonOptions(CLI::App& parser, AppOptions& options) {
  parser.add_option("--data-dir", options.dataFolder, "Where the saves live")->type_name("DIR");
  parser.add_option("--settings", options.settingsFile, "A JSON file laid over the built-in settings")
      ->type_name("FILE");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.engine.screenSize = ParseSize(text); },
          "The size of the screen (default 1280x720)")
      ->type_name("WxH");
  parser.set_version_flag("--version", fmt::format("Tillory {}", kVersion));
}

int RunCommandLine(CLI::App& parser, int argc, char** argv, const std::function<void()>& run) {
  try {
    parser.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    // Help and version arrive as exceptions too. Success derives from ParseError, so it has to be
    // caught first, or asking for help would count as bad usage.
    return parser.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return kFailed;
  }
}

WallTime SystemWallTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC with daylight saving included, so two hours ahead gives
  // 7200.
  return {std::chrono::floor<std::chrono::milliseconds>(now), std::chrono::seconds(local.tm_gmtoff)};
}

}  // namespace Tillory
