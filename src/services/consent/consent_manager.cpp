/*
 * Runs the consent flow that gates advertising: an update of the consent state, then a form if one
 * is required, then a check whether ads may be requested. An error at any of these steps starts
 * the ads instead of blocking them. The service's callbacks hold a shared `Flow` and not the
 * component, and the start of ads is queued to `ThreadDispatcher`. The rest serves the settings:
 * which privacy entry applies, the form behind it, and the cached do-not-sell choice.
 */
#include "services/consent/consent_manager.h"

#include "foundation/build_settings.h"
#include "foundation/lifecycle/thread_dispatcher.h"
#include "platform/device/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/consent.h"
#include "services/geo/cloud_utils.h"
#include "services/sdk_calls.h"

namespace TarskStudio::TarskLibs::GDPR {
namespace {

using Error = std::optional<std::string>;

/// `Guarded`, for a call that may be made off the main thread, where nothing can be reported.
template <class Call>
bool GuardedOnAnyThread(Call&& call) {
  try {
    call(Sdk<ConsentSdk>());
    return true;
  } catch (...) {
    const std::string message = Log::MessageOf(std::current_exception());
    // The text is taken while the exception is still being handled, and copied into the action,
    // which runs later.
    ThreadDispatcher::AddAction(
        [message] { QRNDebug::LogError("Consent service failed: " + message); });
    return false;
  }
}

ConsentRequest MakeRequest() {
  ConsentRequest request{.underAgeOfConsent = false,
                         .debugGeography = ConsentRequest::DebugGeography::outsideEea};
  if (!BuildSettings::consentTestDeviceId.empty()) {
    request.testDeviceHashedIds.emplace_back(BuildSettings::consentTestDeviceId);
  }
  return request;
}

void ShowLoadedPrivacyForm(ConsentSdk& consent) {
  consent.ShowPrivacyOptionsForm([](Error error) {
    if (error) Log::Error("Show privacy options form with error: " + *error);
  });
}

}  // namespace

void TarskGdprManager::OnCreate() { GetObject().KeepAcrossScenes(); }

void TarskGdprManager::Init(Action<> initAdManager) {
  flow->_initAdManager = std::move(initAdManager);
  // Copies the shared pointer and not `this`, so a callback that arrives after the component is
  // destroyed still has a valid flow.
  const auto onUpdated = [flow = flow](Error error) { OnConsentUpdated(flow, error.has_value()); };
  if (!GuardedOnAnyThread([&](ConsentSdk& consent) { consent.Update(MakeRequest(), onUpdated); })) {
    StartAds(flow);
  }
}

void TarskGdprManager::OnConsentUpdated(const std::shared_ptr<Flow>& flow, bool failed) {
  const auto onDismissed = [flow](Error error) { StartAdsIfAllowed(flow, error.has_value()); };
  const auto showForm = [&](ConsentSdk& consent) {
    consent.LoadAndShowFormIfRequired(onDismissed);
  };
  // The argument is evaluated first, so the form is requested before permission is checked. If ads
  // are already allowed they start without waiting for the form; otherwise `onDismissed` checks
  // again.
  StartAdsIfAllowed(flow, failed || !GuardedOnAnyThread(showForm));
}

void TarskGdprManager::StartAdsIfAllowed(const std::shared_ptr<Flow>& flow, bool failed) {
  bool allowed = true;  // Ads start after any error.
  // If the call throws, `allowed` keeps its initial true.
  if (!failed) GuardedOnAnyThread([&](ConsentSdk& consent) { allowed = consent.CanRequestAds(); });
  if (allowed) StartAds(flow);
}

void TarskGdprManager::StartAds(const std::shared_ptr<Flow>& flow) {
  // Both the update and the form's dismissal can get here, possibly on different threads. The
  // atomic exchange lets just the first one through.
  if (flow->_isInitAdManagerCalled.exchange(true)) return;
  ThreadDispatcher::AddAction([flow] { flow->_initAdManager(); });

  // The listeners run unlocked, and one that subscribes meanwhile must not be missed.
  std::unique_lock lock(listenersMutex);
  // Each pass takes the whole list and calls it unlocked, as a listener that subscribes would
  // otherwise lock the mutex twice. If A, on the list with B, subscribes C, the second pass calls
  // C.
  while (!_onInitialized.empty()) {
    const auto listeners = std::exchange(_onInitialized, {});
    lock.unlock();
    for (const auto& listener : listeners) listener();
    lock.lock();
  }
  // Set under the same lock that found the list empty, so no subscriber can slip in between and be
  // left uncalled.
  _isInitialized = true;
}

void TarskGdprManager::SubscribeOnInitialize(std::function<void()> onInitialized) {
  std::unique_lock lock(listenersMutex);
  if (!_isInitialized) return _onInitialized.push_back(std::move(onInitialized));
  lock.unlock();
  onInitialized();
}

bool TarskGdprManager::IsDoNotSell() {
  if (!_isDoNotSell) _isDoNotSell = Preferences::GetInt(DO_NOT_SELL_KEY) == 1;
  return *_isDoNotSell;
}

void TarskGdprManager::SetIsDoNotSell(bool value) {
  // An empty optional equals neither true nor false, so a first call that comes before any read
  // still stores its value.
  if (_isDoNotSell == value) return;
  _isDoNotSell = value;
  Preferences::SetInt(DO_NOT_SELL_KEY, value ? 1 : 0);
}

Task<TarskGdprType> TarskGdprManager::GetGdprType() {
  ConsentStatus status = ConsentStatus::unknown;
  // A failed call leaves `unknown`, which ends as `None` below, so no privacy entry is offered.
  GuardedOnAnyThread([&](ConsentSdk& consent) { status = consent.Status(); });
  if (status == ConsentStatus::obtained) co_return TarskGdprType::Default;
  if (status != ConsentStatus::notRequired) co_return TarskGdprType::None;
  const bool isCustom = co_await TarskGdprUtilities::IsCustomGdprRegion();
  co_return isCustom ? TarskGdprType::Custom : TarskGdprType::None;
}

void TarskGdprManager::ShowPrivacyOptionsForm() {
  GuardedOnAnyThread([](ConsentSdk& consent) {
    if (consent.IsFormAvailable()) return ShowLoadedPrivacyForm(consent);
    consent.LoadForm([](Error error) {
      if (error) return Log::Error("Loading consent form with error: " + *error);
      GuardedOnAnyThread(ShowLoadedPrivacyForm);
    });
  });
}

Task<bool> TarskGdprUtilities::IsCustomGdprRegion() {
  const std::string country = co_await oCloudUtils::GetCountry();
  if (country != "US") co_return false;
  const std::string region = co_await oCloudUtils::GetState();
  co_return region == "California" || region == "Virginia";
}

}  // namespace TarskStudio::TarskLibs::GDPR
