/*
 * Fetches the remove-ads popup rules from the remote configuration text and keeps them in a static
 * member, so later calls skip both the wait and the parsing.
 */
#include "data/economy/rules.h"
#include "foundation/save/json_mapping.h"
#include "foundation/utils/listeners.h"
#include "services/remote_config/remote_config_manager.h"

namespace {

std::optional<Rules::RemoveAdsPopupRules> Parse(const std::string& text) {
  const Json json = text.empty() ? Json() : Json::Parse(text);
  // Empty text and a JSON null both mean no rules. The cache then stays empty, and the next call
  // reads the text again.
  if (json.IsNull()) return std::nullopt;
  Rules::RemoveAdsPopupRules rules;
  JsonMapping::FillMember(json, "enabled", rules.enabled);
  JsonMapping::FillMember(json, "show_after_first_interstitial",
                          rules.show_after_first_interstitial);
  JsonMapping::FillMember(json, "frequency", rules.frequency);
  return rules;
}

}  // namespace

std::optional<Rules::RemoveAdsPopupRules> Rules::removeAdsPopupRules;

Task<std::optional<Rules::RemoveAdsPopupRules>> Rules::GetRemoveAdsPopupRules() {
  if (removeAdsPopupRules) co_return removeAdsPopupRules;
  // Tested first because a listener added after the event might wait for a raise that does not
  // come.
  if (!RemoteConfigManager::isInitialized()) {
    co_await Utils::AddListenerWait(RemoteConfigManager::OnInitialized);
  }
  removeAdsPopupRules = Parse(RemoteConfigManager::remove_ads_popup_rules());
  co_return removeAdsPopupRules;
}
