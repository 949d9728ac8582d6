#pragma once

#include <string>

class EventParameters;
struct AttributionEvent;

namespace Norvane::Analytics {

/// The gate in front of analytics and attribution: a test device sends nothing, and analytics
/// events wait until the service has started.
class AnalyticsEventController {
 public:
  /// Reads whether this is a test device.
  static void Init();
  static bool shouldSendEvents() { return !didUseTestBuild; }

  static void LogFirebaseEvent(const std::string& name, const EventParameters& parameters);
  static void LogFirebaseEvent(const std::string& name);
  /// Attribution events do not wait.
  static void TrackAdjustEvent(const AttributionEvent& event);

 private:
  static inline bool didUseTestBuild = false;
};

}  // namespace Norvane::Analytics

using Norvane::Analytics::AnalyticsEventController;
