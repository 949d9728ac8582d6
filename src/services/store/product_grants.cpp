/*
 * Turns a purchased product into an ordered list of items and gives them one by one. GrantPurchase
 * counts each item in the journal as soon as it is given, so a repeated delivery resumes after the
 * last saved one. The count is an index into the list, which ties the journal to the order in
 * which the items are built.
 */
#include "services/store/product_grants.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/qrn_debug.h"
#include "foundation/services.h"
#include "foundation/utils/collections.h"
#include "services/store/grant_journal.h"
#include "services/store/iap_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

/// Puts one item into the record before it returns. The next item waits for its task.
using Item = std::function<Task<>()>;

/// Completes when the confirmation has been closed, or has gone with its scene.
Task<> RemoveAds() {
  // Comes before the first suspension, so the record is already changed when the caller gets the
  // task back.
  User::cur().SetRemovedAds(true);
  co_await Services::popupManager()->OpenAdsRemovedPopup();
}

/// An item that the next one does not wait for.
Item Instantly(Action<> give) {
  return [give] {
    give();
    return Task<>::Completed();
  };
}

// The same content must always give the same order. If an item moved or vanished between two runs,
// a stored count would skip the wrong one.
std::vector<Item> BundleItems(const Rules::Shop::BundleContent& content) {
  std::vector<Item> items;
  // The pause only spaces out the flights.
  const auto addReward = [&](RewardType type, int amount, float pause) {
    // An empty reward takes no place in the list and causes no pause.
    if (amount <= 0) return;
    items.emplace_back([=] {
      Services::rewardManager()->GiveReward(type, amount);
      return qRn_Utils::WaitAndDoUtil::WaitAsync(LifecycleEmitter::instance, pause);
    });
  };
  if (content.CustomAction) items.push_back(Instantly(content.CustomAction));
  if (content.doesRemoveAds) items.emplace_back(&RemoveAds);
  addReward(RewardType::coin, content.gold, 0.5f);
  addReward(RewardType::extraBall, content.extraBall, 0.2f);
  addReward(RewardType::tubeEnlarger, content.tubeEnlarger, 0.2f);
  addReward(RewardType::newBlock, content.newBlock, 0.2f);
  addReward(RewardType::infLife, content.infLife, 0.2f);
  return items;
}

std::vector<Item> ItemsOf(const Product& product) {
  if (Utils::ContainsItem(IAPManager::bundleIds, product.id)) {
    return BundleItems(Rules::Shop::GetBundleContent(product));
  }
  if (Utils::ContainsItem(IAPManager::goldPackIds, product.id)) {
    const int gold = Rules::Shop::GetGoldPackContent(product);
    return {Instantly([gold] { Services::rewardManager()->GiveReward(RewardType::coin, gold); })};
  }
  // Drops the popup's task, so the purchase completes without waiting for it to close. In a bundle
  // the next reward does wait.
  if (product.id == IAPManager::removeAdsId) return {Instantly([] { RemoveAds(); })};
  QRNDebug::LogWarning("IAP content giving failed for " + product.id + ": Product is not known.");
  return {};
}

}  // namespace

Task<> GrantPurchase(Purchase purchase) {
  const std::vector<Item> items = ItemsOf(purchase.product);
  // With 3 items and a count of 1, the loop gives the items at index 1 and 2. A restored purchase
  // starts from 0 whatever the journal holds.
  int given = purchase.isRestored ? 0 : GrantJournal::ItemsGiven(purchase.transactionId);
  while (given < std::ssize(items)) {
    const Task<> pause = items[given]();
    // Counted before the wait, so that a save during the pause stores the item and its count
    // together.
    GrantJournal::SetItemsGiven(purchase.transactionId, ++given);
    co_await pause;
  }
}
