#pragma once

#include <array>
#include <memory>

#include "platform/core/event.h"
#include "platform/scene/component.h"

/// The ad network that serves when the mediation has nothing: a banner, and videos from three
/// units. Its interstitials are switched off. Until the network has started nothing is ready.
class AdmobAdSDK final : public Component {
 public:
  class Banner;
  class Rewarded;
  class Interstitial;

  AdmobAdSDK();
  ~AdmobAdSDK() override;

  void Init();

  bool isBannerReady() const;
  bool isRewardedReady() const { return FirstReadyUnit() != nullptr; }
  bool isRewarded1Ready() const;
  bool isRewarded2Ready() const;
  bool isRewarded3Ready() const;
  bool isInterstitialReady() const { return false; }
  bool isAdPlaying() const;

  /// `onClose` is told true at the moment of the reward, or else false when the ad has gone.
  void ShowRewarded(Action<bool> onClose);
  void ShowInterstitial(Action<> onClose);
  void ShowBanner();
  void HideBanner();

  Event<> OnBannerLoaded;

 private:
  void OnCreate() override;
  void OnInitialize();
  std::array<Rewarded*, 3> RewardedUnits() const;
  Rewarded* FirstReadyUnit() const;

  std::unique_ptr<Banner> banner;
  std::unique_ptr<Rewarded> rewarded, rewarded2, rewarded3;
  std::unique_ptr<Interstitial> interstitial;
};
