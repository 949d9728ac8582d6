#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "services/ads/i_ad_manager.h"

class AdmobAdSDK;
class MaxAdSDK;

/// The ad service: asks the mediation wrapper first and the ad network second. It registers itself
/// in `Services` and outlives its scene, along with both wrappers.
class AdManager final : public Component, public IAdManager {
 public:
  enum class BannerStatus { None, Admob, Max, WaitingAd };

  void Describe(Fields& fields) override;

  /// Starts the networks. The consent manager calls it once ads may be requested.
  void Init();

  void ShowBanner() override;
  void HideBanner() override;
  bool IsInterstitialReady() override;
  Task<bool> ShowInterstitial() override;
  Task<bool> ShowRewarded() override;
  int InterstitialShowCount() const override { return interstitialShowCount; }

 private:
  void OnCreate() override;
  void OnRemovedAdsChanged();
  void MaxBannerLoaded();
  void AdmobBannerLoaded();
  bool IsShowPending() const;
  template <class Wrapper>
  Task<bool> StartInterstitial(Wrapper& wrapper);
  template <class Wrapper>
  Task<bool> StartRewarded(Wrapper& wrapper);

  Ref<MaxAdSDK> max;
  Ref<AdmobAdSDK> admob;
  BannerStatus bannerStatus = BannerStatus::None;
  int interstitialShowCount = 0;
  std::optional<Task<bool>> lastShow;
};
