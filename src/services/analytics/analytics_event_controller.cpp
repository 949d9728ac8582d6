/*
 * Stands between the game's events and the two SDKs. A stored mark, read by Init, decides whether
 * an event is sent or only written to the log; Init must run first, since the flag starts as false
 * and events are sent until it is set. Analytics events then go through WhenStarted, attribution
 * events straight to their SDK, and a send that throws is logged under the event's name or token.
 */
#include "services/analytics/analytics_event_controller.h"

#include <fmt/format.h>

#include "platform/device/preferences.h"
#include "platform/sdk/attribution.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_parameters.h"
#include "services/sdk_calls.h"

namespace Norvane::Analytics {
namespace {

void LogNotSent(std::string_view operation, std::string_view arguments) {
  QRNDebug::Log(
      fmt::format("[ANALYTICS]Called {}({}). But won't send in test mode.", operation, arguments));
}

// Makes two log entries, the call with its keys and then the values: "level" with "0007" gives
// "LogFirebaseEvent(name, level)" and after it "level:0007".
void LogNotSent(const std::string& name, const EventParameters& parameters) {
  std::vector<std::string> keys, lines;
  for (const auto& parameter : parameters) {
    keys.push_back(parameter->key);
    lines.push_back(parameter->key + ":" + parameter->ValueToString());
  }
  LogNotSent("LogFirebaseEvent", fmt::format("{}, {}", name, fmt::join(keys, ",")));
  QRNDebug::Log(fmt::format("[ANALYTICS]Parameters:\n{}", fmt::join(lines, "\n")));
}

void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // Captured by value, because the action may run long after the caller has returned.
  AnalyticsManager::WhenStarted([name, parameters] {
    Guarded("[ANALYTICS]Failed to log firebase event " + name + " with error ",
            [&] { Sdk<AnalyticsSdk>().LogEvent(name, parameters); });
  });
}

}  // namespace

void AnalyticsEventController::Init() {
  if (Preferences::GetInt("DID_USE_TEST_BUILD") != 1) return;
  didUseTestBuild = true;
  QRNDebug::Log("[ANALYTICS]Detected used test build. None of the analytics events will be sent.");
}

void AnalyticsEventController::LogFirebaseEvent(const std::string& name,
                                                const EventParameters& parameters) {
  if (didUseTestBuild) return LogNotSent(name, parameters);
  std::vector<AnalyticsParameter> converted;
  // Converted now, so a held event keeps the values it had when it was logged.
  for (const auto& parameter : parameters) converted.push_back(parameter->ToFirebase());
  Send(name, converted);
}

void AnalyticsEventController::LogFirebaseEvent(const std::string& name) {
  if (didUseTestBuild) return LogNotSent("LogFirebaseEvent", name);
  Send(name, {});
}

void AnalyticsEventController::TrackAdjustEvent(const AttributionEvent& event) {
  if (didUseTestBuild) return LogNotSent("TrackAdjustEvent", event.token);
  Guarded("[ANALYTICS]Failed to track attribution event " + event.token + " with error ",
          [&] { Sdk<AttributionSdk>().TrackEvent(event); });
}

}  // namespace Norvane::Analytics
