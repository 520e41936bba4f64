// Colour-coded notes for developers. They print nothing in the game, and never count as errors.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/app_static.h"

namespace Tillory {

class Debugger {
 public:
  // Where a development tool or a test hears them. The colour is RRGGBB.
  static inline AppStatic<std::function<void(std::string_view msg, std::string_view colorCode)>> sink;

  static void PrintInEditor(std::string_view msg, std::string_view colorCode) {
    if (*sink) (*sink)(msg, colorCode);
  }

  static void LogWarning(std::string_view message) { PrintInEditor("WARNING: " + std::string(message), "E9A755"); }
  static void LogInfo(std::string_view message) { PrintInEditor(message, "669CFF"); }
  static void LogStatus(std::string_view message) { LogInfo(message); }
  static void LogProminently(std::string_view message) { PrintInEditor(message, "FF62DA"); }
  // An invariant that was broken and has been repaired.
  static void LogError(std::string_view message) { PrintInEditor(message, "CC423B"); }
  // A state that should not occur.
  static void LogLogicalGlitch(std::string_view message) { PrintInEditor(message, "FF8B00"); }
  static void Log(std::string_view /*message*/) {}
};

}  // namespace Tillory
