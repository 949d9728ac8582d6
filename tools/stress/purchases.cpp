/*
 * Buys products through the running game and checks that the saved record received them. Begin
 * opens a purchase and leaves the paying click to its caller, PaymentsTaken reads the count from
 * the store's ledger, and Settle runs the game until every entry there is confirmed. CheckGranted
 * comes after Settle, since a payment not yet delivered would look lost.
 */
#include "purchases.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "platform/core/files.h"
#include "platform/device/data_folder.h"
#include "platform/sdk/local/store_ledger.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "saves.h"
#include "services/store/iap_manager.h"

namespace {

// Puts bundles, gold packs and the ad removal into one form, so that CheckGranted can treat every
// product alike.
Rules::Shop::BundleContent ContentOf(std::string_view id) {
  const Product product{std::string(id)};
  Rules::Shop::BundleContent content = Rules::Shop::GetBundleContent(product);
  content.gold += Rules::Shop::GetGoldPackContent(product);
  content.doesRemoveAds |= id == IAPManager::removeAdsId;
  return content;
}

}  // namespace

const std::vector<std::string>& Purchases::OnOffer() {
  // Built once and in a fixed order, so an index into it can stand for a product, even between
  // forked games.
  static const std::vector<std::string> offered = [] {
    std::vector<std::string> ids{std::string(IAPManager::removeAdsId)};
    ids.insert(ids.end(), IAPManager::goldPackIds.begin(), IAPManager::goldPackIds.end());
    for (const std::string_view id : IAPManager::bundleIds) {
      if (ContentOf(id).gold > 0) ids.emplace_back(id);
    }
    return ids;
  }();
  return offered;
}

bool Purchases::Begin(Player& player, const std::string& product) {
  player.WaitUntil(IAPManager::isInitialized, 10);
  IAPManager::PurchaseProduct(product);
  return player.WaitUntil([] { return Sight::CanClick("storeBuyButton"); }, 0.5);
}

int Purchases::PaymentsTaken() {
  const std::filesystem::path ledger = DataFolder::Path() / "store.json";
  // With no ledger file yet, no payment has been taken.
  return exists(ledger) ? Json::Parse(ReadFile(ledger)).At("transactionCount").AsInt() : 0;
}

void Purchases::Settle(Player& player) {
  const auto isSettled = [] {
    // An empty ledger counts as settled, because all_of holds for an empty range.
    return std::ranges::all_of(StoreLedger::Read().Entries(), &StoreLedger::Entry::confirmed);
  };
  for (int glances = 0; !isSettled(); ++glances) {
    // Gives up after 100 waits of 0.25, which is 25 in the units of Wait.
    if (glances == 100) throw PlayError("a purchase is never confirmed");
    player.Wait(0.25);
    if (Sight::TopmostVisible("AdsRemovedPopup")) player.Back();
  }
}

Tally Purchases::CheckGranted(std::span<const std::string> paid) {
  // As it is on the disk, whatever the running game believes.
  const User user = User::LoadUser();
  const Json infiniteLife = user.infiniteLifeData.ToJson().At("infiniteBoostersUntil");
  const Duration infiniteFor = *ParseIso8601(infiniteLife.AsString()) - Saves::StartTime();
  // Starts with all that the record holds. Each paid product is then subtracted, so what remains
  // should be zero: less means a loss, more a double grant.
  Tally spare{{"coins", user.Gold()},
              {"extra balls", user.GetBoosterAmount(Booster::extraBall)},
              {"tube enlargers", user.GetBoosterAmount(Booster::tubeEnlarger)},
              {"new blocks", user.GetBoosterAmount(Booster::newBlock)},
              {"seconds of infinite life", std::max(infiniteFor / std::chrono::seconds(1), 0L)}};
  for (const std::string& product : paid) {
    const Rules::Shop::BundleContent content = ContentOf(product);
    Add(spare, {{"coins", -content.gold},
                {"extra balls", -content.extraBall},
                {"tube enlargers", -content.tubeEnlarger},
                {"new blocks", -content.newBlock},
                {"seconds of infinite life", -content.infLife}});
    if (content.doesRemoveAds && !user.RemovedAds()) throw PlayError("the ad removal is lost");
  }
  for (const auto& [what, amount] : spare) {
    if (amount < 0) throw PlayError(fmt::format("{} paid {} are lost", -amount, what));
    // Infinite life runs from its grant, which is some minutes after the start.
    const long allowed = what.starts_with("seconds") ? 1800 : 0;
    // For example, 3600 seconds of infinite life granted 300 seconds after the start end at 3900;
    // less the 3600 paid for, 300 are left, which is within the 1800 allowed.
    if (amount > allowed) throw PlayError(fmt::format("{} {} are granted twice", amount, what));
  }
  return {{"purchases kept", std::ssize(paid)}};
}
