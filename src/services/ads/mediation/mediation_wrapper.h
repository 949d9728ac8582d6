#pragma once

#include <optional>

#include "services/ads/mediation/mediation_banner.h"
#include "services/ads/mediation/mediation_units.h"

/// The mediation service, as the ad service uses it. Until the service has started nothing is
/// ready, and a show is answered at once.
class MaxAdSDK final : public Component {
 public:
  /// Starts the service with the player's privacy choices as they stand now.
  void Init();
  static void ShowMediationDebugger();

  bool isBannerReady() const { return banner && banner->isBannerLoaded(); }
  bool IsRewardedReady() const { return rewarded && rewarded->IsRewardedReady(); }
  bool IsInterstitialReady() const { return interstitial && interstitial->IsInterstitialReady(); }
  bool isAdPlaying() const;

  void ShowRewarded(Action<bool> onClose);
  void ShowInterstitial(Action<> onClose);
  void ShowBanner();
  void HideBanner();

  /// Raised at every load, refreshes included.
  Event<> OnBannerLoaded;

 private:
  void OnCreate() override;
  void OnMaxInitialized();

  std::optional<BannerAdManager> banner;
  std::optional<RewardedAdManager> rewarded;
  std::optional<InterstitialAdManager> interstitial;
};
