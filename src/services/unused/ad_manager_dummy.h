#pragma once

#include <stdexcept>

#include "foundation/qrn_debug.h"
#include "platform/scene/component.h"
#include "services/ads/i_ad_manager.h"

namespace detail {

/// An ad service of which only the count works.
class UnimplementedAdManager : public IAdManager {
 public:
  int InterstitialShowCount() const override { return 0; }

 private:
  void ShowBanner() override { Refuse(); }
  void HideBanner() override { Refuse(); }
  bool IsInterstitialReady() override { Refuse(); }
  Task<bool> ShowInterstitial() override { Refuse(); }
  Task<bool> ShowRewarded() override { Refuse(); }
  [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }
};

}  // namespace detail

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

/// Stands for the ad service in a build without ads. Called directly, every show succeeds at once;
/// called through `IAdManager`, all but the count throw.
class AdManagerDummy final : public Component, public detail::UnimplementedAdManager {
 public:
  // Templates, so that they hide the interface's operations instead of overriding them.
  template <class = void>
  void ShowBanner() {
    QRNDebug::Log("ShowBanner");
  }
  template <class = void>
  void HideBanner() {
    QRNDebug::Log("HideBanner");
  }
  template <class = void>
  Task<bool> ShowInterstitial() {
    QRNDebug::Log("ShowInterstitial");
    return Task<bool>::Completed(true);
  }
  template <class = void>
  Task<bool> ShowRewarded() {
    QRNDebug::Log("ShowRewarded");
    return Task<bool>::Completed(true);
  }
};

#pragma GCC diagnostic pop
