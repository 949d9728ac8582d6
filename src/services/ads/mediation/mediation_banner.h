#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/sdk/mediation.h"

/// The mediation's banner, which the service loads and refreshes by itself.
class BannerAdManager final : public Object {
 public:
  explicit BannerAdManager(std::string_view bannerAdId) : bannerAdId(bannerAdId) { Init(); }

  /// Whether a banner has ever loaded.
  bool isBannerLoaded() const { return hasLoaded; }
  void ShowBanner();
  void HideBanner();

  Event<> OnBannerLoaded;

 private:
  void Init();
  void OnEvent(const MediationEvent& event);

  std::string bannerAdId;
  bool hasLoaded = false;
  bool isShowing = false;
};
