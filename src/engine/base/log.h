// The game's log. Error lines are counted and kept even while the output is switched off.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace Tillory::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void SetEnabled(bool enabled);
bool Enabled();
int ErrorCount();

// Hears every line in place of the normal output, switched off or not. For tools and tests.
void SetListener(std::function<void(Level, std::string_view)> listener);
// Output on, no errors counted. The listener stays.
void Reset();

}  // namespace Tillory::Log
