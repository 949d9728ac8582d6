/*
 * Runs the rewarded and interstitial units of the mediation service as a cycle driven by events.
 * Construction subscribes and asks for the first ad; a failed load leads to a delayed retry, and a
 * close or a failed display answers the show and asks for the next ad. `MediationUnit` holds the
 * service calls, while each subclass decides in `OnEvent` what an event means for its show.
 */
#include "services/ads/mediation/mediation_units.h"

#include "services/ads/mediation/ad_revenue.h"
#include "services/sdk_calls.h"

using enum MediationEvent::Kind;

// The virtual `OnEvent` leads to the subclass's handler. Subclasses call this from their own
// constructors, when that override is already in force.
void MediationUnit::Subscribe() {
  Sdk<MediationSdk>().Subscribe(
      format, OnMainThread(Action<MediationEvent>(this, &MediationUnit::OnEvent)));
}

bool MediationUnit::IsReady() const {
  // Stays false if the question itself fails, so `BeginShow` then refuses the show.
  bool ready = false;
  Guarded("Failed to ask whether an ad is ready: ",
          [&] { ready = Sdk<MediationSdk>().IsReady(format, adId); });
  return ready;
}

Routine MediationUnit::LoadRoutine() const {
  co_yield Wait::NextFrame();
  co_yield Wait::NextFrame();
  Attempt([this] { Sdk<MediationSdk>().Load(format, adId); });
}

void MediationUnit::Display() {
  try {
    Sdk<MediationSdk>().Show(format, adId);
  } catch (...) {
    // Takes the same path as a failure that the service reports: the show is answered with false
    // and a new ad is loaded. Otherwise the show would stay pending and `BeginShow` would refuse
    // each later one.
    OnEvent({.kind = displayFailed, .error = Log::MessageOf(std::current_exception())});
  }
}

RewardedAdManager::RewardedAdManager(std::string_view rewardedAdId, Component& max)
    : MediationUnit(AdFormat::rewarded, rewardedAdId, max) {
  Init();
}

void RewardedAdManager::Init() {
  QRNDebug::Log("Initializing Max rewarded.");
  // Comes before the load, so that the load's outcome has a handler to reach.
  Subscribe();
  LoadRewardedAd();
  QRNDebug::Log("Max rewarded initialized.");
}

void RewardedAdManager::LoadRewardedAd() {
  QRNDebug::Log("Loading Max rewarded");
  owner.StartRoutine(LoadRewardedAdRoutine());
}

void RewardedAdManager::ShowRewarded(Action<bool> onClose) {
  if (!BeginShow(IsReady(), std::move(onClose))) return;
  // Cleared after `BeginShow` accepts, because a refused call must not wipe the reward of the show
  // still pending. It also drops a reward reported after the previous close.
  isRewardGiven = false;
  QRNDebug::Log("Showing Max rewarded");
  Display();
}

void RewardedAdManager::OnEvent(const MediationEvent& event) {
  switch (event.kind) {
    // After a success the next failure waits 2 seconds again, however long the waits had grown.
    case loaded: return ResetRetries();
    case loadFailed:
      QRNDebug::Log("Max rewarded failed to load:" + event.error);
      return RetryLater({this, &RewardedAdManager::LoadRewardedAd});
    case displayed: return QRNDebug::Log("Max rewarded displaying");
    case displayFailed:
      QRNDebug::Log("Max rewarded failed to display: " + event.error);
      Answer(false);
      return LoadRewardedAd();
    case clicked: return QRNDebug::Log("Max rewarded clicked");
    case revenuePaid:
      QRNDebug::Log("Max rewarded revenue paid.");
      QRNDebug::LogFormat("Rewarded ad revenue paid {0}USD", event.ad.revenue);
      return LogAdImpression(event.ad, "OnRewardedAdRevenuePaidEvent error: ");
    case rewardReceived: isRewardGiven = true; return QRNDebug::Log("Max rewarded reward received");
    case hidden: return OnHidden();
    default: return;
  }
}

void RewardedAdManager::OnHidden() {
  QRNDebug::Log("Max rewarded closed");
  // Logged before the answer, since the log reads the user's level and the callback could change
  // it.
  LogClose("MAX");
  // A reward counts if its event came before this one. With no such event the flag is still false,
  // and so is the answer.
  Answer(std::exchange(isRewardGiven, false));
  StopPlayingSoon();
  LoadRewardedAd();
}

InterstitialAdManager::InterstitialAdManager(std::string_view interstitialAdId, Component& max)
    : MediationUnit(AdFormat::interstitial, interstitialAdId, max) {
  Init();
}

void InterstitialAdManager::Init() {
  QRNDebug::Log("Initializing Max interstitial.");
  Subscribe();
  LoadInterstitial();
  QRNDebug::Log("Max interstitial initialized.");
}

void InterstitialAdManager::LoadInterstitial() {
  QRNDebug::Log("Loading Max interstitial.");
  owner.StartRoutine(LoadInterstitialAdRoutine());
}

void InterstitialAdManager::ShowInterstitial(Action<> onClose) {
  // The result is dropped, so `onClose` runs alike after a refusal, a failed display and a normal
  // close.
  if (!BeginShow(IsReady(), [onClose](bool) { onClose(); })) return;
  QRNDebug::Log("Showing Max interstitial.");
  Display();
}

void InterstitialAdManager::OnEvent(const MediationEvent& event) {
  switch (event.kind) {
    case loaded: QRNDebug::Log("Max interstitial loaded."); return ResetRetries();
    case loadFailed:
      QRNDebug::Log("Max interstitial failed to load: " + event.error);
      return RetryLater({this, &InterstitialAdManager::LoadInterstitial});
    case displayed: return QRNDebug::Log("Displaying Max interstitial.");
    case displayFailed:
      QRNDebug::Log("Max interstitial failed to display");
      // Releases the pending show before the next load, as no close is being handled here.
      Answer(false);
      return LoadInterstitial();
    case clicked: return QRNDebug::Log("Max interstitial clicked");
    case revenuePaid:
      QRNDebug::Log("Max interstitial revenue paid.");
      QRNDebug::LogFormat("Interstitial ad revenue paid {0}USD", event.ad.revenue);
      return LogAdImpression(event.ad, "OnInterstitialAdRevenuePaidEvent error: ");
    case hidden: return OnHidden();
    default: return;
  }
}

void InterstitialAdManager::OnHidden() {
  QRNDebug::Log("Closed Max interstitial.");
  LogClose("MAX");
  // The value does not reach the caller, because the lambda made in `ShowInterstitial` ignores it;
  // the call serves to run `onClose` and end the pending show.
  Answer(false);
  StopPlayingSoon();
  LoadInterstitial();
  QRNDebug::Log("OnInterstitialHiddenEvent");
}
