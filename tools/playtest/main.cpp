/*
 * Sets up one scripted run: it reads the options, opens the script, starts the driver with an
 * optional sound recorder, plays the script and closes everything in turn. The work sits in a
 * function handed to the command line's runner, and reads the options through references.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/sound_recorder.h"

int main(int argc, char** argv) {
  using namespace Tillory;

  AppOptions options{.engine = {.wallClock = SystemWallTime}};
  std::string scriptFile;
  bool strict = false;
  bool verbose = false;
  CLI::App parser("Plays Tillory from a script, without a display. Without --data-dir it is a new game.", "playtest");
  AddCommonOptions(parser, options);
  parser.add_option("--seed", options.engine.seed, "Decides every matter of chance (default 1)")->type_name("N");
  parser.add_flag("--strict", strict, "Fail when the game logs an error");
  parser.add_flag("--verbose", verbose, "Print the whole log, not only its errors");
  bool freeThreads = false;
  parser.add_flag("--free-threads", freeThreads,
                  "Let the saves' writer and the pool run as in the game, not in step with the frames");
  std::filesystem::path soundFile;
  parser
      .add_option("--sound-out", soundFile, "Record what the speakers would play, as a float WAV file (48 kHz, stereo)")
      ->type_name("FILE.wav");
  parser.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();

  return RunCommandLine(parser, argc, argv, [&] {
    std::ifstream file;
    // For "-" no file is opened, and standard input is read below.
    if (scriptFile != "-") file.open(scriptFile);
    if (scriptFile != "-" && !file) Playtest::Fail("{} cannot be read", scriptFile);
    Log::SetListener([verbose](Log::Level level, std::string_view line) {
      if (verbose || level == Log::Level::Error)
        fmt::print(stderr, "{}{}\n", level == Log::Level::Error ? "error: " : "", line);
    });

    options.engine.lockstepPool = !freeThreads;
    // Declared before the driver, so that it is destroyed after it: the driver's hooks refer to
    // it.
    std::optional<Playtest::SoundRecorder> recorder;
    if (!soundFile.empty()) recorder.emplace(soundFile);
    Playtest::Driver driver(options);
    if (recorder) {
      driver.afterFrame = [&] { recorder->Play(driver.frameSeconds); };
      driver.afterLeaving = [&] { recorder->Leave(); };
    }
    Playtest::Script script(driver);
    script.strict = strict;
    script.Run(scriptFile == "-" ? std::cin : file);
    driver.Close();
    // Comes after the driver has closed, since its hooks use the recorder.
    if (recorder) recorder->Close();
    // Errors logged while closing come after the script has run, so they are looked for here.
    if (strict && driver.Errors() > 0) Playtest::Fail("the game logged an error while closing");
  });
}
