#pragma once

#include "foundation/services.h"
#include "platform/core/callback.h"
#include "services/ads/i_ad_manager.h"
#include "ui/popups/popup_manager.h"

/// Shows a rewarded video and calls `pay` if the player earns it; otherwise a toast says that it
/// failed. Yields whether it was earned.
///
/// Whoever asked may be gone by then, and the reward is owed all the same. So give a `pay` that
/// belongs to no component (a function, or a lambda that holds values and `Ref`s), and leave what
/// concerns only the popup until after the `co_await`.
inline Task<bool> WatchRewardedVideo(Action<> pay = {}) {
  const bool earned = co_await Services::AdManager()->ShowRewarded();
  if (earned) {
    pay();
  } else {
    Services::popupManager()->ShowFloatingText("Failed to show ad.");
  }
  co_return earned;
}
