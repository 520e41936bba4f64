// Plays a script: one command a line, "#" for comments. docs/playtest.md lists the commands.
#pragma once

#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tillory::Playtest {

class Driver;

// The words after a command's name. Taking one that is missing or malformed fails.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(line) {}

  bool Empty() const;
  // Double quotes keep spaces inside a word.
  std::string Word();
  float Number();
  float Number(float fallback) { return Empty() ? fallback : Number(); }
  int Integer();
  // All that is left, as it stands.
  std::string Rest();

 private:
  std::string_view rest;
};

class Script {
 public:
  explicit Script(Driver& gameDriver) : driver(gameDriver) {}

  // A failure is thrown again with the line's number and text.
  void Run(std::istream& lines);
  void RunLine(std::string_view line);

  Driver& driver;
  // What `remember` has noted.
  std::map<std::string, std::string> remembered;
  // Fail after any line that logged an error.
  bool strict = false;
};

struct Command {
  // One word or two.
  std::string_view name;
  void (*run)(Script& script, Arguments& arguments);
};

const std::vector<Command>& Commands();

}  // namespace Tillory::Playtest
