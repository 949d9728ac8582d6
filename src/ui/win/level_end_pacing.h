#pragma once

#include "data/economy/rules.h"

/// What comes between a win and the next level, as the remote configuration has it.
namespace LevelEndPacing {

/// Whether to ask for a rating after winning this level.
bool IsRateUsDue(int wonLevel);
/// Whether an interstitial belongs before this level.
bool IsInterstitialDue(int nextLevel);
/// Whether the offer to remove ads follows the last of that many interstitials.
bool IsRemoveAdsOfferDue(const Rules::RemoveAdsPopupRules& rules, int interstitialsShown);

}  // namespace LevelEndPacing
