#include "foundation/qrn_debug.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "services/analytics/analytics_manager.h"

namespace {

void Report(const auto& handOver) {
  // A crash reporter that fails logs that as an error, which must not be reported in turn.
  static bool isReporting = false;
  if (std::exchange(isReporting, true)) return;
  try {
    handOver();
  } catch (...) {
    // There is nobody left to tell.
  }
  isReporting = false;
}

}  // namespace

void QRNDebug::LogWarning(std::string_view message) { AnalyticsManager::LogCrashlytics(message); }

void QRNDebug::LogWarning(std::string_view message, const Component&) { LogWarning(message); }

void QRNDebug::LogError(std::string_view message, bool logToCrashlytics) {
  if (!logToCrashlytics) return;
  Report([&] {
    AnalyticsManager::LogCrashlytics(message);
    AnalyticsManager::LogCrashlyticsException(std::runtime_error(std::string(message)));
  });
}

void QRNDebug::LogError(std::string_view message, const Component& context, bool logToCrashlytics) {
  if (!logToCrashlytics) return;
  Report([&] {
    const std::string text = fmt::format("{}|{}", message, context.GetObject().Name());
    AnalyticsManager::LogCrashlyticsException(std::runtime_error(text));
  });
}
