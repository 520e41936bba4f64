/*
 * Turns lines of text into calls on the command table. Run feeds RunLine one line at a time, and
 * RunLine takes the name off the front of an Arguments and hands the same object to the command.
 * Taking a word shortens the view it holds, so whatever the command leaves behind is reported as
 * surplus.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>

#include "playtest/driver.h"

namespace Tillory::Playtest {

namespace {
constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <class T>
T Parse(const std::string& word, const char* kind) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "3x" fails, and isfinite turns away "inf" and "nan", which
  // from_chars accepts for floats.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    Fail("\"{}\" is not {}", word, kind);
  return value;
}

const Command* Named(std::string_view name) {
  const auto found = std::ranges::find(Commands(), name, &Command::name);
  return found == Commands().end() ? nullptr : &*found;
}
}  // namespace

bool Arguments::Empty() const { return Trimmed(rest).empty(); }

std::string Arguments::Word() {
  rest = Trimmed(rest);
  if (rest.empty()) Fail("an argument is missing");
  const bool quoted = rest.front() == '"';
  if (quoted) rest.remove_prefix(1);
  const std::string word(rest.substr(0, rest.find_first_of(quoted ? "\"" : kSpaces)));
  // The extra character is the closing quote or the space; min covers a word that ends the line.
  rest.remove_prefix(std::min(word.size() + 1, rest.size()));
  return word;
}

float Arguments::Number() { return Parse<float>(Word(), "a number"); }

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

std::string Arguments::Rest() { return std::string(Trimmed(std::exchange(rest, {}))); }

void Script::Run(std::istream& lines) {
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      RunLine(line);
    } catch (const std::exception& failure) {
      Fail("line {}: {}: {}", number, Trimmed(line), failure.what());
    }
  }
}

void Script::RunLine(std::string_view line) {
  if (Trimmed(line).empty() || Trimmed(line).front() == '#') return;
  Arguments arguments(line);
  std::string name = arguments.Word();
  // A second word is taken only when the first is no command, so a one-word name wins over a
  // two-word name that starts with it.
  if (!Named(name) && !arguments.Empty()) name += " " + arguments.Word();
  const Command* const command = Named(name);
  if (!command) Fail("there is no such command");

  command->run(*this, arguments);
  if (!arguments.Empty()) Fail("\"{}\" is too much", arguments.Rest());
  if (strict && driver.Errors() > 0) Fail("the game logged an error");
}

}  // namespace Tillory::Playtest
