#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/task.h"

class EventParameters;
struct AttributionEvent;
struct Product;

namespace Norvane::Analytics {

/// How the game sends analytics events, attribution events and crash reports. Events and reports
/// are held back, in order, until analytics has started. Nothing here throws for a failed send.
class AnalyticsManager {
 public:
  /// Starts analytics and crash reporting. The task always succeeds.
  static Task<> Init();
  static bool isFirebaseInitialized() { return initialized; }
  /// Whether a start is under way or has failed.
  static bool isFirebaseInitializing() { return initializing; }
  /// Raised once, when analytics has started.
  static inline Event<> OnFirebaseInitialized;
  /// Runs the action now if analytics has started, and otherwise when it does.
  static void WhenStarted(Action<> action);

  static void LogFirebaseEvent(const std::string& name);
  /// With the parameter "level".
  static void LogFirebaseEventWithLevel(const std::string& name);
  /// The texts alternate key and value; an odd number of them is an error.
  static void LogFirebaseEventWithParameters(const std::string& name,
                                             const std::vector<std::string>& keysAndValues);
  static void LogFirebaseEventWithParameters(const std::string& name,
                                             const EventParameters& parameters);
  static void LogFirebaseEventWithIntDimension(const std::string& name, const std::string& key,
                                               int value);
  static void LogFirebaseEventWithStringParameter(const std::string& name, const std::string& key,
                                                  const std::string& value);
  static void LogFirebaseEvent_IAP(const std::string& name);
  /// Once per install.
  static void LogFirebaseEventSingle(const std::string& name);

  static void TrackAdjustEvent(const AttributionEvent& event);
  static void TrackAdjustEvent(const std::string& eventToken);
  /// Sends the product's price as revenue, under this token and under the one for all purchases.
  static void TrackAdjustIAPEvent(const Product& product, const std::string& eventToken);

  /// A breadcrumb for crash reports.
  static void LogCrashlytics(std::string_view text);
  /// Reports a failure that the game survived.
  static void LogCrashlyticsException(const std::exception& exception);

  /// A number as events carry it: "0007".
  static std::string FourDigits(int number);

 private:
  static void FinishStart();

  static inline bool initialized = false;
  static inline bool initializing = false;
};

}  // namespace Norvane::Analytics

using Norvane::Analytics::AnalyticsManager;
