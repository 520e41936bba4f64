// Colour-coded notes for developers. They print nothing in the game, and never count as errors.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/app_static.h"

namespace Tillory::Quornfield::Debugger {

// Where a development tool or a test hears them. The colour is RRGGBB.
inline AppStatic<std::function<void(std::string_view msg, std::string_view colorCode)>> sink;

inline void PrintInEditor(std::string_view msg, std::string_view colorCode) {
  if (*sink) (*sink)(msg, colorCode);
}

inline void LogWarning(std::string_view message) { PrintInEditor("WARNING: " + std::string(message), "E9A755"); }
inline void LogInfo(std::string_view message) { PrintInEditor(message, "669CFF"); }
inline void LogStatus(std::string_view message) { LogInfo(message); }
inline void LogProminently(std::string_view message) { PrintInEditor(message, "FF62DA"); }
// An invariant that was broken and has been repaired.
inline void LogError(std::string_view message) { PrintInEditor(message, "CC423B"); }
// A state that should not occur.
inline void LogLogicalGlitch(std::string_view message) { PrintInEditor(message, "FF8B00"); }
inline void Log(std::string_view /*message*/) {}

}  // namespace Tillory::Quornfield::Debugger
