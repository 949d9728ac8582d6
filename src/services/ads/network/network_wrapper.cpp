/*
 * Starts the ad network and offers its units as one service. Init asks for the start, and the
 * SDK's callback makes the banner and three rewarded units, which begin loading in their
 * constructors. ShowRewarded picks its unit through FirstReadyUnit, in a fixed order. A pointer
 * that is still null counts as not ready, and a full-screen show is then answered at once.
 */
#include "services/ads/network/network_wrapper.h"

#include <algorithm>

#include "foundation/build_settings.h"
#include "platform/scene/scene_object.h"
#include "services/ads/network/network_banner.h"
#include "services/ads/network/network_units.h"
#include "services/sdk_calls.h"

// Defined here, where the nested classes are complete: the unique_ptr members need that to delete
// them.
AdmobAdSDK::AdmobAdSDK() = default;
AdmobAdSDK::~AdmobAdSDK() = default;

void AdmobAdSDK::OnCreate() { GetObject().KeepAcrossScenes(); }

void AdmobAdSDK::Init() {
  QRNDebug::Log("Initializing AdmobAdSDK");
  Guarded("Ad network start-up failed: ", [this] {
    Sdk<AdNetworkSdk>().SetRaiseEventsOnMainThread(true);
    Sdk<AdNetworkSdk>().Initialize(OnMainThread(Action<>(this, &AdmobAdSDK::OnInitialize)));
  });
}

void AdmobAdSDK::OnInitialize() {
  QRNDebug::Log("AdmobAdSDK initialized");
  banner = std::make_unique<Banner>(BuildSettings::networkBannerId);
  rewarded = std::make_unique<Rewarded>(BuildSettings::networkRewardedIds[0], *this);
  rewarded2 = std::make_unique<Rewarded>(BuildSettings::networkRewardedIds[1], *this);
  rewarded3 = std::make_unique<Rewarded>(BuildSettings::networkRewardedIds[2], *this);
  banner->OnBannerLoaded.AddListener([this] { OnBannerLoaded.Raise(); });
}

std::array<AdmobAdSDK::Rewarded*, 3> AdmobAdSDK::RewardedUnits() const {
  return {rewarded.get(), rewarded2.get(), rewarded3.get()};
}

// The order is a preference: with the first unit still loading and the other two ready, the second
// is returned. Null units are skipped, so it may be called before the start.
AdmobAdSDK::Rewarded* AdmobAdSDK::FirstReadyUnit() const {
  for (Rewarded* unit : RewardedUnits()) {
    if (unit && unit->CanShow()) return unit;
  }
  return nullptr;
}

bool AdmobAdSDK::isBannerReady() const { return banner && banner->isReady(); }
bool AdmobAdSDK::isRewarded1Ready() const { return rewarded && rewarded->CanShow(); }
bool AdmobAdSDK::isRewarded2Ready() const { return rewarded2 && rewarded2->CanShow(); }
bool AdmobAdSDK::isRewarded3Ready() const { return rewarded3 && rewarded3->CanShow(); }

bool AdmobAdSDK::isAdPlaying() const {
  const auto isPlaying = [](const FullScreenUnit* unit) { return unit && unit->isAdPlaying(); };
  return std::ranges::any_of(RewardedUnits(), isPlaying) || isPlaying(interstitial.get());
}

void AdmobAdSDK::ShowRewarded(Action<bool> onClose) {
  Rewarded* const unit = FirstReadyUnit();
  if (!unit) return onClose(false);
  unit->Show(std::move(onClose));
}

void AdmobAdSDK::ShowInterstitial(Action<> onClose) {
  // The pointer is not set at start-up, so the caller is answered straight away.
  if (!interstitial) return onClose();
  interstitial->Show(std::move(onClose));
}

void AdmobAdSDK::ShowBanner() {
  if (banner) banner->Show();
}

void AdmobAdSDK::HideBanner() {
  if (banner) banner->Hide();
}
