/*
 * Holds one banner view and tracks separately whether an ad has loaded and whether the view is
 * shown.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/ad_network.h"
#include "services/ads/network/network_wrapper.h"

/// The network's banner: one request, and no retry.
class AdmobAdSDK::Banner final : public Object {
 public:
  explicit Banner(std::string_view adUnitId);

  bool isReady() const { return ready; }
  void Show();
  void Hide();

  Event<> OnBannerLoaded;

 private:
  void LoadAd();
  void OnLoaded();
  static void OnLoadFailed(const std::string& error);

  std::string adUnitId;
  std::shared_ptr<BannerView> bannerView;
  bool isShowing = false;
  // Set at the first load and not cleared afterwards, by Hide or otherwise.
  bool ready = false;
};
