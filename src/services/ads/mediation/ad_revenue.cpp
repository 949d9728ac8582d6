/*
 * Turns one paid impression into a single analytics event, building the parameters inside the
 * guard as well, so that a failure there is reported under the caller's prefix just like one in
 * the logging call.
 */
#include "services/ads/mediation/ad_revenue.h"

#include "platform/sdk/mediation.h"
#include "services/analytics/analytics_event_controller.h"
#include "services/analytics/event_parameters.h"
#include "services/sdk_calls.h"

void LogAdImpression(const AdInfo& ad, std::string_view errorPrefix) {
  Guarded(errorPrefix, [&] {
    EventParameters parameters;
    parameters.Add("ad_platform", "AppLovin")
        .Add("ad_source", ad.networkName)
        .Add("ad_unit_name", ad.adUnitIdentifier)
        .Add("ad_format", ad.adFormat)
        .Add("value", ad.revenue)
        .Add("currency", "USD");
    AnalyticsEventController::LogFirebaseEvent("ad_impression", parameters);
  });
}
