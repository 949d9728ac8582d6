#pragma once

#include <string_view>

#include "platform/core/math.h"

class Component;

/// The game's diagnostics. Messages and warnings are dropped; an error becomes a crash report.
class QRNDebug {
 public:
  static void Log(std::string_view /*message*/) {}
  static void Log(std::string_view /*message*/, const Component& /*context*/) {}
  static void LogColored(std::string_view /*message*/, Color) {}
  static void LogFormat(std::string_view /*format*/, const auto&... /*args*/) {}

  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const Component& context);
  static void LogWarningColored(std::string_view /*message*/, Color) {}
  static void LogWarningFormat(std::string_view /*format*/, const auto&... /*args*/) {}
  static void LogWarningFormat(const Component& /*context*/, std::string_view /*format*/,
                               const auto&... /*args*/) {}

  /// Never throws. An error logged while another is being reported is dropped.
  static void LogError(std::string_view message, bool logToCrashlytics = true);
  static void LogError(std::string_view message, const Component& context,
                       bool logToCrashlytics = true);
};
