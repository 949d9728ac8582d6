/*
 * Loads the remote settings and answers reads of them from the service, or from local defaults
 * while the service is not ready. `Settle` stores the defaults locally, hands them to the service,
 * then fetches and activates within a time limit. Whether that works, fails or times out, it ends
 * by raising `OnInitialized` and calling `onComplete`, so startup cannot hang on a fetch that
 * never ends. The getters work throughout and may change their answers once values are activated.
 */
#include "services/remote_config/remote_config_manager.h"

#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_defaults.h"
#include "services/sdk_calls.h"

namespace {

constexpr std::string_view startFailed = "Remote config initialization failed: ";

// The getters fall back on these for as long as the service has not taken them or cannot be read.
RemoteValues ownDefaults;
bool serviceHasDefaults = false;

RemoteValue Read(std::string_view key, bool hasPrefix) {
  std::string fullKey(key);
  // Despite the flag's name, the platform's part goes at the end of the key.
  if (hasPrefix) fullKey += RemoteConfigManager::platformPrefix;
  RemoteValue value = RemoteValue::In(ownDefaults, fullKey);
  // If the service throws, `value` keeps the local default read above.
  if (serviceHasDefaults) Attempt([&] { value = Sdk<RemoteConfigSdk>().GetValue(fullKey); });
  return value;
}

Task<> FetchInTime() {
  const Task<> fetch = Sdk<RemoteConfigSdk>().Fetch();
  // The limit is in milliseconds and the wait in seconds; dividing by a float keeps fractions, so
  // 2500 gives 2.5.
  const Task<> limit = qRn_Utils::WaitAndDoUtil::WaitAsyncRealtime(
      LifecycleEmitter::instance, RemoteConfigManager::timeout / 1000.f);
  const Task<std::size_t> race = WhenAny({fetch, limit});
  const std::size_t first = co_await race;
  // Index 0 is the fetch and 1 the limit. After a timeout nothing is activated in this run of the
  // function.
  if (first != 0) {
    QRNDebug::LogWarning("Remote config fetch timedout");
    co_return;
  }
  // Being offline is no error, and an earlier fetch may still be waiting to be activated.
  Attempt([&] { fetch.Result(); });
  co_await Sdk<RemoteConfigSdk>().Activate();
}

}  // namespace

void RemoteConfigManager::Init(Ref<FirebaseDefaultSO> defaults, Action<> onComplete) {
  AnalyticsManager::LogCrashlytics("Initializing Firebase remote config");
  // The task is not awaited, so `Init` returns while the fetch is still going on; `onComplete`
  // tells when it has ended.
  Settle(defaults, std::move(onComplete));
}

Task<> RemoteConfigManager::InitAsync(Ref<FirebaseDefaultSO> defaults) {
  const TaskSource<> settled;
  Init(defaults, [settled] { settled.Complete(); });
  return settled.GetTask();
}

Task<> RemoteConfigManager::Settle(Ref<FirebaseDefaultSO> defaults, Action<> onComplete) {
  try {
    // Filled before the service is touched, so the getters have their defaults even if the next
    // call fails.
    ownDefaults = defaults->GetDictionary();
    const Task<> defaultsSet = Sdk<RemoteConfigSdk>().SetDefaults(ownDefaults);
    co_await defaultsSet;
    serviceHasDefaults = true;
    co_await FetchInTime();
  } catch (...) {
    ReportFailure(startFailed);
  }
  AnalyticsManager::LogCrashlytics("Firebase remote config initialized");
  // Set before the event, so a listener that checks the flag already sees true.
  initialized = true;
  OnInitialized.Raise();
  onComplete();
}

std::string RemoteConfigManager::remove_ads_popup_rules() {
  return GetStringValue("remove_ads_popup_rules", false);
}

std::string RemoteConfigManager::rate_us_show_level() {
  return GetStringValue("rate_us_show_level", false);
}

int RemoteConfigManager::interstitial_show_first_level() {
  return GetIntValue("interstitial_show_first_level", false);
}

int RemoteConfigManager::interstitial_show_per_level() {
  return GetIntValue("interstitial_show_per_level", false);
}

bool RemoteConfigManager::show_remove_ads_iap() {
  return GetBoolValue("show_remove_ads_iap", false);
}

std::string RemoteConfigManager::GetStringValue(std::string_view key, bool hasPrefix) {
  return Read(key, hasPrefix).text;
}

int RemoteConfigManager::GetIntValue(std::string_view key, bool hasPrefix) {
  return static_cast<int>(Read(key, hasPrefix).AsInt64());
}

bool RemoteConfigManager::GetBoolValue(std::string_view key, bool hasPrefix) {
  return Read(key, hasPrefix).AsBool();
}
