/*
 * Brings the mediation SDK up in two steps, then passes calls on to one banner, one rewarded and
 * one interstitial unit. Init sets the options and asks for the start; the SDK's callback builds
 * the units. Each unit sits in an optional that is empty until then, so the methods that use a
 * unit test it first.
 */
#include "services/ads/mediation/mediation_wrapper.h"

#include "foundation/build_settings.h"
#include "platform/scene/scene_object.h"
#include "services/consent/consent_manager.h"
#include "services/sdk_calls.h"

namespace {

constexpr std::string_view startFailed = "Mediation start-up failed: ";

}  // namespace

void MaxAdSDK::OnCreate() { GetObject().KeepAcrossScenes(); }

void MaxAdSDK::Init() {
  Guarded(startFailed, [this] {
    MediationSdk& mediation = Sdk<MediationSdk>();
    mediation.SetCreativeDebuggerEnabled(false);
    mediation.SetVerboseLogging(false);
    // Subscribed and configured before Initialize, so the callback is in place and the options are
    // set when the start begins.
    mediation.SubscribeInitialized(OnMainThread(Action<>(this, &MaxAdSDK::OnMaxInitialized)));
    mediation.SetHasUserConsent(true);
    mediation.SetDoNotSell(TarskGdprManager::IsDoNotSell());
    mediation.Initialize();
  });
}

void MaxAdSDK::OnMaxInitialized() {
  QRNDebug::Log("MaxAdSDK initialized");
  // The units are made in this order, and a throw leaves those after it empty; calls for them then
  // act as if the service had not started.
  Guarded(startFailed, [this] {
    banner.emplace(BuildSettings::mediationBannerId);
    rewarded.emplace(BuildSettings::mediationRewardedId, *this);
    interstitial.emplace(BuildSettings::mediationInterstitialId, *this);
    banner->OnBannerLoaded.AddListener([this] { OnBannerLoaded.Raise(); });
  });
}

void MaxAdSDK::ShowMediationDebugger() {
  Guarded("Failed to open the mediation debugger: ",
          [] { Sdk<MediationSdk>().ShowMediationDebugger(); });
}

bool MaxAdSDK::isAdPlaying() const {
  return (rewarded && rewarded->isAdPlaying()) || (interstitial && interstitial->isAdPlaying());
}

void MaxAdSDK::ShowRewarded(Action<bool> onClose) {
  if (!rewarded) return onClose(false);
  rewarded->ShowRewarded(std::move(onClose));
}

void MaxAdSDK::ShowInterstitial(Action<> onClose) {
  if (!interstitial) return onClose();
  interstitial->ShowInterstitial(std::move(onClose));
}

void MaxAdSDK::ShowBanner() {
  if (banner) banner->ShowBanner();
}

void MaxAdSDK::HideBanner() {
  if (banner) banner->HideBanner();
}
