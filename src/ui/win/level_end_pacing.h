#pragma once

#include "platform/core/task.h"

/// What comes between a win and the next level, as the remote configuration has it.
namespace LevelEndPacing {

/// Whether to ask for a rating after winning this level.
bool IsRateUsDue(int wonLevel);
/// Whether an interstitial belongs before this level.
bool IsInterstitialDue(int nextLevel);
/// Whether the interstitial just shown is followed by the offer to remove ads. It waits for the
/// remote configuration if that has not settled.
Task<bool> ShoudShowRemoveAdsPopup();

}  // namespace LevelEndPacing
