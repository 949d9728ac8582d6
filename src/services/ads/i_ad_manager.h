#pragma once

#include "platform/core/task.h"

/// How the game asks for ads. Every task that it gives completes.
class IAdManager {
 public:
  virtual ~IAdManager() = default;

  /// Shows a banner at the bottom of the screen, now or as soon as one has loaded.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialReady() = 0;
  /// Yields true when the interstitial is over, and false at once when none is started.
  virtual Task<bool> ShowInterstitial() = 0;
  /// Yields whether the reward was earned.
  virtual Task<bool> ShowRewarded() = 0;
  /// Interstitials started in this process.
  virtual int InterstitialShowCount() const = 0;
};
