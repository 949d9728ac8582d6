/*
 * Plays the analytics, crash report, attribution and social services. Calls that report something
 * become recorded actions with their details as JSON, and calls that start a service answer after
 * the delay in line with the configured mode. The classes work apart from one another. Attribution
 * and social also keep a result, which is set when their delayed start ends and can be queried
 * from then on.
 */
#include "platform/sdk/analytics.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/sdk.h"
#include "platform/sdk/social.h"

namespace {

class LocalAnalytics final : public AnalyticsSdk, StandIn {
 public:
  explicit LocalAnalytics(const Behaviour& behaviour) : StandIn("analytics", behaviour) {}

  Task<DependencyStatus> CheckAndFixDependencies() override {
    Accept("start");
    co_await Delay();
    // The working mode gives available, the empty one switchedOff and the failing one broken.
    if (Works()) co_return DependencyStatus::available;
    co_return IsEmpty() ? DependencyStatus::switchedOff : DependencyStatus::broken;
  }

  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override {
    Json values = Json::Members();
    for (const AnalyticsParameter& parameter : parameters) {
      // Visiting the variant keeps texts, whole numbers and fractions as separate kinds of JSON
      // value.
      std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
    }
    Accept("event", {{"name", name}, {"parameters", values}});
  }
};

class LocalCrashReports final : public CrashReportSdk, StandIn {
 public:
  explicit LocalCrashReports(const Behaviour& behaviour) : StandIn("crashReports", behaviour) {}

  void SetUserId(const std::string& id) override { Accept("setUserId", {{"id", id}}); }
  void SetCustomKey(const std::string& key, const std::string& value) override {
    Accept("setCustomKey", {{"key", key}, {"value", value}});
  }
  void LogException(const std::exception& exception) override {
    AcceptOrThrow("exception", {{"message", exception.what()}});
  }
};

class LocalAttribution final : public AttributionSdk, StandIn {
 public:
  explicit LocalAttribution(const AttributionBehaviour& behaviour)
      : StandIn("attribution", behaviour),
        answer{.trackerToken = "local0",
               .trackerName = behaviour.network,
               .network = behaviour.network,
               .campaign = behaviour.campaign} {}

  // Of the config, only the environment and the callback are used.
  void Start(AttributionConfig config) override {
    const bool production = config.environment == AttributionConfig::Environment::production;
    AcceptOrThrow("start", {{"environment", production ? "production" : "sandbox"}});
    // An empty service accepts the start but never finds an attribution: the callback is not
    // called and CurrentAttribution keeps giving none.
    if (IsEmpty()) return;
    Later([this, onChanged = std::move(config.onAttributionChanged)] {
      // Stored before the callback runs, so that a callback asking for CurrentAttribution gets the
      // same answer.
      current = answer;
      if (onChanged) OnAnotherThread([&] { onChanged(answer); });
    });
  }

  std::optional<Attribution> CurrentAttribution() override { return current; }

  void TrackEvent(const AttributionEvent& event) override {
    Json details;
    details.Set("token", event.token);
    // Amount and currency appear together or not at all, so an event without revenue differs from
    // one with an amount of 0.
    if (event.revenue) {
      details.Set("revenue", event.revenue->amount).Set("currency", event.revenue->currency);
    }
    AcceptOrThrow("event", details.AsObject());
  }

 private:
  Attribution answer;
  std::optional<Attribution> current;
};

/// It has no screens, so it never hides the game.
class LocalSocial final : public SocialSdk, StandIn {
 public:
  explicit LocalSocial(const Behaviour& behaviour) : StandIn("social", behaviour) {}

  void Initialize(Work onComplete, std::function<void(bool)>) override {
    Accept("start");
    Later([this, onComplete] {
      // Set before onComplete, which is called even when the start did not work. The caller has to
      // ask IsInitialized to learn the outcome.
      started = Works();
      onComplete();
    });
  }
  bool IsInitialized() override { return started; }
  void ActivateApp() override { Accept("activateApp"); }

 private:
  bool started = false;
};

}  // namespace

void InstallLocalReporting(const LocalSettings& settings) {
  InstallSdk<AnalyticsSdk>(std::make_shared<LocalAnalytics>(settings.analytics));
  InstallSdk<CrashReportSdk>(std::make_shared<LocalCrashReports>(settings.crashReports));
  InstallSdk<AttributionSdk>(std::make_shared<LocalAttribution>(settings.attribution));
  InstallSdk<SocialSdk>(std::make_shared<LocalSocial>(settings.social));
}
