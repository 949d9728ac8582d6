/*
 * Answers from the player's flags, the remote configuration and running counts what is due between
 * two levels. It shows nothing itself; the caller acts on the answers.
 */
#include "ui/win/level_end_pacing.h"

#include "data/player/user.h"
#include "platform/codec/json.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/offers/rate_us_popup.h"

namespace {

bool IsMultiple(std::int64_t number, int period) { return period != 0 && number % period == 0; }

bool RateUsLevelsHold(int level) {
  try {
    const Json levels = Json::Parse(RemoteConfigManager::rate_us_show_level());
    bool found = false;
    // Reads on after a match, so one entry that is no number makes the whole list count as broken,
    // even for a level listed before it.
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
  // With a first level of 5 and a period of 3, this holds before levels 8, 11 and 14, but not
  // before 5.
  return nextLevel > first &&
         IsMultiple(nextLevel - first, RemoteConfigManager::interstitial_show_per_level());
}

bool LevelEndPacing::IsRemoveAdsOfferDue(const Rules::RemoveAdsPopupRules& rules,
                                         int interstitialsShown) {
  // Zero is a multiple of every period, so it has to be ruled out first.
  if (!rules.enabled || interstitialsShown == 0) return false;
  return (rules.show_after_first_interstitial && interstitialsShown == 1) ||
         IsMultiple(interstitialsShown, rules.frequency);
}
