/*
 * Records once which network and campaign brought the player, and reports it to analytics. Init
 * starts the attribution SDK and then feeds the current attribution into the same handler as the
 * change callback. The handler logs the data, stores it in preferences and raises
 * OnCampaignInfoChanged; the stored network key then turns later calls away. Questions about the
 * campaign are answered from preferences.
 */
#include "services/attribution/attribution_manager.h"

#include <fmt/format.h>

#include "foundation/build_settings.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/listeners.h"
#include "platform/device/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_parameters.h"
#include "services/sdk_calls.h"

namespace {

constexpr std::string_view networkKey = "adjust_network";
constexpr std::string_view campaignKey = "adjust_campaign";

// Looked up with the stored network name, not the campaign. Some names are listed in several
// spellings.
constexpr std::string_view rewardedCampaignKeywords[] = {
    "Adjoe",       "Almedia",   "AppSamurai", "Aragon",    "Influence Mobile",
    "BlindFerret", "Gamelight", "Mistplay",   "OviO",      "Playio",
    "TapChamps",   "ad4game",   "AdAction",   "AdGate",    "Apptrust",
    "AppTrust",    "aye-T",     "ayeT",       "Fyber",     "GMO",
    "Hang My Ads", "HangMyAds", "MAF",        "MyAppFree", "Torox",
    "OfferToro",   "Play2Pay",  "Prodege",    "ShareIt",   "Skyfall",
    "SKYFLAG",     "Tapjoy",    "TyrAds",     "Tyrads",    "Adscend"};

// Each search resumes where the last piece was cut, so a match formed across the cut is left in:
// "aabb" without "ab" gives "ab". The part must not be empty, or the loop would not end.
std::string Without(std::string text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

std::string Describe(const Attribution& data) {
  return fmt::format(
      "Adjust Attribution Data: campaign:{}, adgroup:{}, adid:{}, clickLabel:{}, creative:{}, "
      "network:{}, trackerName:{}, trackerToken:{}, costType:{}, costCurrency:{}, costAmount:{}",
      data.campaign, data.adgroup, data.adid, data.clickLabel, data.creative, data.network,
      data.trackerName, data.trackerToken, data.costType, data.costCurrency,
      data.costAmount.value_or(0));
}

}  // namespace

void AdjustManager::Init() {
  Guarded("Adjust initialization failed:", [] {
    Sdk<AttributionSdk>().Start({
        .appToken = std::string(BuildSettings::attributionAppToken),
        .environment = AttributionConfig::Environment::production,
        .logLevel = AttributionConfig::LogLevel::info,
        .sendInBackground = true,
        .preinstallTracking = true,
        .launchDeferredDeepLinks = true,
        .onAttributionChanged = OnMainThread(Action<Attribution>(&OnAdjustAttributeReceived)),
        .receiverName = "Adjust",
    });
    // Covers an attribution the SDK already has; one that comes later arrives through the
    // callback.
    OnAdjustAttributeReceived(Sdk<AttributionSdk>().CurrentAttribution());
    QRNDebug::Log("Adjust initialized.");
  });
}

void AdjustManager::OnAdjustAttributeReceived(const std::optional<Attribution>& attribution) {
  if (didFetchCampaignInfo()) return;
  // Nothing is stored here, so a later callback can still deliver the data.
  if (!attribution) return QRNDebug::Log("Adjust Attribution Data returned null");

  QRNDebug::Log(Describe(*attribution));
  if (AnalyticsManager::isFirebaseInitialized()) {
    LogFirebaseEvents(*attribution);
  } else {
    // The event is raised only once, so a listener added after that would wait in vain, hence the
    // check above. The data is copied, since the reference may not last until the event.
    Utils::AddListenerOnce(AnalyticsManager::OnFirebaseInitialized,
                           [data = *attribution] { LogFirebaseEvents(data); });
  }
  // Campaign first: the network key doubles as the mark that the data is stored, so once it exists
  // both values do. The event comes last, when listeners can read them.
  Preferences::SetString(campaignKey, attribution->campaign);
  Preferences::SetString(networkKey, attribution->network);
  OnCampaignInfoChanged.Raise();
}

void AdjustManager::LogFirebaseEvents(const Attribution& attribution) {
  // "Example Network Installs" loses "Installs" and then its spaces, which makes the event
  // "c_adj_ExampleNetwork". The second event carries the name unchanged.
  const std::string network = Without(Without(attribution.network, "Installs"), " ");
  AnalyticsManager::LogFirebaseEvent("c_adj_" + network);

  EventParameters parameters;
  parameters.Add("trackerToken", attribution.trackerToken)
      .Add("trackerName", attribution.trackerName)
      .Add("network", attribution.network)
      .Add("campaign", attribution.campaign)
      .Add("adgroup", attribution.adgroup)
      .Add("creative", attribution.creative)
      .Add("clickLabel", attribution.clickLabel)
      .Add("adid", attribution.adid)
      .Add("costType", attribution.costType)
      .Add("costAmount", attribution.costAmount.value_or(0))
      .Add("costCurrency", attribution.costCurrency);
  AnalyticsManager::LogFirebaseEventWithParameters("c_adjust_attribution", parameters);
}

// Tests that the key exists, whatever is stored under it.
bool AdjustManager::didFetchCampaignInfo() { return Preferences::HasKey(networkKey); }

bool AdjustManager::isFromRewardedCampaign() {
  return Utils::ContainsItem(rewardedCampaignKeywords, Preferences::GetString(networkKey));
}
