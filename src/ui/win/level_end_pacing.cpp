#include "ui/win/level_end_pacing.h"
#include "ui/offers/ad_removal.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "foundation/services.h"
#include "platform/codec/json.h"
#include "services/ads/i_ad_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/offers/rate_us_popup.h"

namespace {

bool IsMultiple(std::int64_t number, int period) { return period != 0 && number % period == 0; }

bool RateUsLevelsHold(int level) {
  try {
    const Json levels = Json::Parse(RemoteConfigManager::rate_us_show_level());
    bool found = false;
    for (const Json& listed : levels.AsArray()) found |= listed.AsInt() == level;
    return found;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace

bool LevelEndPacing::IsRateUsDue(int wonLevel) {
  return !User::cur().HasFlag(RateUsPopup::ratedFlag) && RateUsLevelsHold(wonLevel);
}

bool LevelEndPacing::IsInterstitialDue(int nextLevel) {
  const std::int64_t first = RemoteConfigManager::interstitial_show_first_level();
  return nextLevel > first &&
         IsMultiple(nextLevel - first, RemoteConfigManager::interstitial_show_per_level());
}

Task<bool> LevelEndPacing::ShoudShowRemoveAdsPopup() {
  if (!IsAdRemovalOnOffer()) co_return false;
  std::optional<Rules::RemoveAdsPopupRules> rules;
  try {
    rules = co_await Rules::GetRemoveAdsPopupRules();
  } catch (const JsonError&) {
    // Broken rules count as none: they must not keep the player from the next level.
  }
  const int shown = Services::AdManager()->InterstitialShowCount();
  if (!rules || !rules->enabled || shown == 0) co_return false;
  co_return (rules->show_after_first_interstitial && shown == 1) ||
      IsMultiple(shown, rules->frequency);
}
