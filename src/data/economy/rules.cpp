/*
 * Holds the tables behind the economy: booster unlock levels and prices, coin packs, bundles and
 * the attribution events for reached levels. The shop lookups strip the shared prefix from a
 * product id and compare what is left. Init has to run before adjustLevelReachEvents holds
 * anything.
 */
#include "data/economy/rules.h"

#include "data/player/user.h"
#include "foundation/build_settings.h"
#include "platform/sdk/store.h"
#include "services/attribution/attribution_event_data.h"

namespace {

constexpr std::array reportedLevels = {20, 35, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400, 500};
// Init pairs level and token by index, so a level added without a token must stop the build.
static_assert(reportedLevels.size() ==
              std::tuple_size_v<decltype(BuildSettings::attributionLevelTokens)>);

/// What follows the prefix that all our product ids share; empty for a foreign id.
std::string_view SuffixOf(const Product& product) {
  constexpr std::string_view prefix = "com.tarskgames.quorvel.";
  const std::string_view id = product.id;
  return id.starts_with(prefix) ? id.substr(prefix.size()) : "";
}

void MarkFavorPurchased() { User::cur().flags.emplace_back("quorvelfavor_purchased"); }

}  // namespace

// screwDriver and hammer have no entry here or in boosterCosts, so at() on either map throws for
// them.
const std::map<Booster, int> Rules::General::boosterUnlockLevels = {
    {Booster::extraBall, 5}, {Booster::tubeEnlarger, 8}, {Booster::newBlock, 12}};

std::vector<AdjustEventData> Rules::General::adjustLevelReachEvents;

const std::map<Booster, int> Rules::GameEconomy::boosterCosts = {
    {Booster::extraBall, 2250}, {Booster::tubeEnlarger, 3450}, {Booster::newBlock, 2850}};

void Rules::Init() {
  // exchange returns the old value while setting the new one, so a second call leaves here and no
  // event is added twice.
  if (std::exchange(isInitialized, true)) return;
  for (std::size_t i = 0; i < reportedLevels.size(); ++i) {
    const int level = reportedLevels[i];
    // The callback captures level by value because the loop variable is gone once Init returns.
    // The first event is AdjustLevelReach_20, whose callback returns 20.
    General::adjustLevelReachEvents.emplace_back(
        0, "AdjustLevelReach_" + std::to_string(level),
        std::string(BuildSettings::attributionLevelTokens[i]), [level] { return level; });
  }
}

int Rules::Shop::GetGoldPackContent(const Product& product) {
  constexpr std::pair<std::string_view, int> packs[] = {{"pack1", 2500},   {"pack2", 7500},
                                                        {"pack3", 16000},  {"pack4", 50000},
                                                        {"pack5", 125000}, {"pack6", 300000}};
  for (const auto& [suffix, gold] : packs) {
    // A suffix of "pack2" gives 7500; a foreign id has an empty suffix, matches no pack and ends
    // at 0.
    if (suffix == SuffixOf(product)) return gold;
  }
  return 0;
}

Rules::Shop::BundleContent Rules::Shop::GetBundleContent(const Product& product) {
  const std::string_view suffix = SuffixOf(product);
  // Removes ads, coins, the three boosters, seconds of infinite lives.
  if (suffix == "bundle1") return {false, 15000, 0, 0, 0, 3600};
  // Values follow the member order of BundleContent: ads stay, 25000 gold, 5 of each booster and
  // 10800 seconds, which is three hours.
  if (suffix == "bundle2") return {false, 25000, 5, 5, 5, 10800};
  if (suffix == "bundle3") return {false, 40000, 10, 10, 10, 21600};
  if (suffix == "removeadsbundle") return {true, 5000, 5, 5, 5, 0};
  // The function is only handed over here; the flag is set when CustomAction is invoked.
  if (suffix == "quorvelfavor") return {false, 5000, 1, 1, 1, 3600, &MarkFavorPurchased};
  return {};
}
