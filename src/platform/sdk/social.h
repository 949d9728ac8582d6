#pragma once

#include <functional>

/// A social network, which is only told that the game has started. It calls back on the main
/// thread.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  /// `onHideGame` is told when the network's own screens cover the game and when they leave.
  virtual void Initialize(std::function<void()> onComplete,
                          std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual bool IsInitialized() = 0;
  virtual void ActivateApp() = 0;
};
