#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/ad_types.h"

/// A place for a banner. It leaves the screen with its last holder.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  std::function<void()> onLoaded;
  std::function<void(std::string error)> onLoadFailed;
};

/// A loaded interstitial or rewarded video, which can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool CanShow() = 0;
  /// Only a rewarded video calls `onReward`, while it is still on the screen.
  virtual void Show(std::function<void()> onReward) = 0;

  std::function<void()> onClosed;
  std::function<void(std::string error)> onFailed;
};

/// A single ad network.
class AdNetworkSdk {
 public:
  /// Given an ad, or else null and the reason.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  virtual ~AdNetworkSdk() = default;

  /// Without this, callbacks come on threads of the network's own.
  virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                       BannerPosition position) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onComplete) = 0;
};
