/*
 * Starts Firebase and funnels the logging calls toward the event controller. The convenience
 * methods reduce to two forms, a bare name or a name with EventParameters, before they leave this
 * class. Two flags record the start: one lets actions run at once, the other blocks a second
 * attempt. Actions given to WhenStarted too early hang on OnFirebaseInitialized, and FinishStart
 * releases them by raising it.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "data/player/user.h"
#include "foundation/build_settings.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/store.h"
#include "services/analytics/analytics_event_controller.h"
#include "services/analytics/event_parameters.h"
#include "services/sdk_calls.h"

namespace Norvane::Analytics {

Task<> AnalyticsManager::Init() {
  // Comes before the early return and the wait, so the test-device mark is read before held events
  // can be released.
  AnalyticsEventController::Init();
  QRNDebug::Log("Initializing Firebase analytics");
  if (initialized || initializing) {
    QRNDebug::Log(initialized
                      ? "Firebase analytics is already initialized. Aborting initialization."
                      : "Firebase analytics is already initializing. Aborting initialization.");
    co_return;
  }

  // A failure leaves this set, so analytics stays off for the rest of the process.
  initializing = true;
  const std::string failed = "Firebase analytics initialization failed: ";
  try {
    const DependencyStatus status = co_await Sdk<AnalyticsSdk>().CheckAndFixDependencies();
    if (status == DependencyStatus::available) {
      FinishStart();
    } else {
      QRNDebug::Log(failed + std::string(NameOf(status)));
      Log::Error(fmt::format("Could not resolve all Firebase dependencies: {0}", NameOf(status)));
    }
  } catch (...) {
    ReportFailure(failed);
  }
}

void AnalyticsManager::FinishStart() {
  QRNDebug::Log("Firebase analytics initialized");
  const std::string deviceId = Device::Identifier();
  // The device id is set before the held actions run, so crash reports among them carry it.
  Sdk<CrashReportSdk>().SetUserId(deviceId);
  Sdk<CrashReportSdk>().SetCustomKey("deviceId", deviceId);
  // Set before the event is raised, so a listener that calls WhenStarted has its action run at
  // once instead of joining an event that will not be raised again.
  initialized = true;
  initializing = false;
  OnFirebaseInitialized.Raise();
}

// If the start fails, the action stays on the event and does not run in this process.
void AnalyticsManager::WhenStarted(Action<> action) {
  if (initialized) return action();
  OnFirebaseInitialized.AddListener(std::move(action));
}

void AnalyticsManager::LogFirebaseEvent(const std::string& name) {
  AnalyticsEventController::LogFirebaseEvent(name);
}

void AnalyticsManager::LogFirebaseEventWithLevel(const std::string& name) {
  LogFirebaseEventWithIntDimension(name, "level", User::cur().Level());
}

// Walks the list in pairs: four texts give i = 0 and 2, so two parameters. With an odd count
// nothing is sent; an empty list sends the event without parameters.
void AnalyticsManager::LogFirebaseEventWithParameters(
    const std::string& name, const std::vector<std::string>& keysAndValues) {
  if (keysAndValues.size() % 2 != 0) {
    return QRNDebug::LogError(
        fmt::format("LogEventWithParameters({0}) parameters must be multiple of 2(cur{1})!", name,
                    keysAndValues.size()));
  }
  EventParameters parameters;
  for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
    parameters.Add(keysAndValues[i], keysAndValues[i + 1]);
  }
  LogFirebaseEventWithParameters(name, parameters);
}

void AnalyticsManager::LogFirebaseEventWithParameters(const std::string& name,
                                                      const EventParameters& parameters) {
  AnalyticsEventController::LogFirebaseEvent(name, parameters);
}

// The number travels as padded text, so 7 is sent as "0007", and the texts sort like the numbers
// from 0 to 9999.
void AnalyticsManager::LogFirebaseEventWithIntDimension(const std::string& name,
                                                        const std::string& key, int value) {
  LogFirebaseEventWithStringParameter(name, key, FourDigits(value));
}

void AnalyticsManager::LogFirebaseEventWithStringParameter(const std::string& name,
                                                           const std::string& key,
                                                           const std::string& value) {
  LogFirebaseEventWithParameters(name, EventParameters().Add(key, value));
}

void AnalyticsManager::LogFirebaseEvent_IAP(const std::string& name) {
  LogFirebaseEventWithLevel(name);
}

void AnalyticsManager::LogFirebaseEventSingle(const std::string& name) {
  const std::string marker = "event_sent_" + name;
  // Only the presence of the marker counts, not its value; the name "x" is kept under
  // "event_sent_x".
  if (Preferences::HasKey(marker)) return;
  LogFirebaseEvent(name);
  Preferences::SetInt(marker, 1);
}

void AnalyticsManager::TrackAdjustEvent(const AttributionEvent& event) {
  AnalyticsEventController::TrackAdjustEvent(event);
}

void AnalyticsManager::TrackAdjustEvent(const std::string& eventToken) {
  TrackAdjustEvent(AttributionEvent{eventToken});
}

// Both events carry the full price, so adding up the revenue of the two tokens would count a
// purchase twice.
void AnalyticsManager::TrackAdjustIAPEvent(const Product& product, const std::string& eventToken) {
  const AttributionEvent::Revenue revenue{product.metadata.price, product.metadata.currencyCode};
  TrackAdjustEvent(AttributionEvent{eventToken, revenue});
  TrackAdjustEvent(AttributionEvent{std::string(BuildSettings::attributionRevenueToken), revenue});
}

void AnalyticsManager::LogCrashlytics(std::string_view text) { QRNDebug::Log(text); }

void AnalyticsManager::LogCrashlyticsException(const std::exception& exception) {
  // The text is copied because the exception may be gone when the action runs. Its own type is
  // lost: the report is a runtime_error.
  WhenStarted([report = std::runtime_error(exception.what())] {
    Guarded(fmt::format("[ANALYTICS]Failed to log firebase crashlytics exception {0} with error ",
                        report.what()),
            [&] { Sdk<CrashReportSdk>().LogException(report); });
  });
}

// The width counts the minus sign, hence 5 for negatives: 7 gives "0007", -7 gives "-0007", and
// 12345 is left whole.
std::string AnalyticsManager::FourDigits(int number) {
  return fmt::format("{:0{}}", number, number < 0 ? 5 : 4);
}

}  // namespace Norvane::Analytics
