/*
 * Lets two kinds of ad share one load-and-show cycle. The base class holds the ad and handles its
 * callbacks; a derived class supplies the format and the log texts, and wraps Display in a Show
 * with the signature its callers expect. Display is protected, so callers have to come through
 * that Show.
 */
#pragma once

#include "platform/sdk/ad_network.h"
#include "services/ads/full_screen_unit.h"
#include "services/ads/network/network_wrapper.h"

/// A full-screen unit of the ad network. It starts loading at once.
class NetworkUnit : public FullScreenUnit {
 public:
  // The SDK is asked anew at each call; holding an ad is not enough.
  bool CanShow() const;

 protected:
  struct LogTexts {
    std::string_view loading, loadFailed, loaded, showing, closed, showFailed;
  };

  NetworkUnit(AdFormat format, std::string_view adId, AdmobAdSDK& admob, const LogTexts& texts);
  /// A show that throws counts as a failure to display.
  void Display(Action<bool> onClose);

 private:
  void Load();
  void OnLoadEnded(std::shared_ptr<FullScreenAd> loadedAd, const std::string& error);
  void OnReward();
  void OnClosed();
  void OnShowFailed(const std::string& error);
  void EndShow();

  // A reference, so the texts must outlive the unit; the derived classes pass static constants.
  const LogTexts& texts;
  std::shared_ptr<FullScreenAd> ad;
  bool didReceiveReward = false;
};

class AdmobAdSDK::Rewarded final : public NetworkUnit {
 public:
  Rewarded(std::string_view rewardedAdId, AdmobAdSDK& admob)
      : NetworkUnit(AdFormat::rewarded, rewardedAdId, admob, logTexts) {}

  void Show(Action<bool> onClose) { Display(std::move(onClose)); }

 private:
  static constexpr LogTexts logTexts{
      "Loading admob rewarded", "Admob rewarded failed to load:", "Admob rewarded loaded",
      "Showing admob rewarded", "admob rewarded closed",          "admob rewarded failed to show: ",
  };
};

/// The game never makes one.
class AdmobAdSDK::Interstitial final : public NetworkUnit {
 public:
  Interstitial(std::string_view interstitialAdId, AdmobAdSDK& admob)
      : NetworkUnit(AdFormat::interstitial, interstitialAdId, admob, logTexts) {}

  // The result is dropped: an interstitial that closes without a reward is answered with false,
  // which means nothing to this caller.
  void Show(Action<> onClose) {
    Display([onClose](bool) { onClose(); });
  }

 private:
  static constexpr LogTexts logTexts{
      "Loading admob interstitial",
      "Admob interstitial failed to load:",
      "Admob interstitial loaded",
      "Showing admob Interstitial",
      "[ADMOB]HandleAdClosed event received",
      "admob interstitial failed to show: ",
  };
};
