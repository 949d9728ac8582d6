#include "services/store/product_grants.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/qrn_debug.h"
#include "foundation/services.h"
#include "foundation/utils/collections.h"
#include "services/store/iap_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

/// Completes when the confirmation has been closed, or has gone with its scene.
Task<bool> RemoveAds() {
  User::cur().SetRemovedAds(true);
  return Services::popupManager()->OpenAdsRemovedPopup();
}

/// The pause only spaces out the flights.
Task<> GiveAndPause(RewardType type, int amount, float seconds) {
  if (amount <= 0) co_return;
  Services::rewardManager()->GiveReward(type, amount);
  co_await qRn_Utils::WaitAndDoUtil::WaitAsync(LifecycleEmitter::instance, seconds);
}

Task<> GrantBundle(Rules::Shop::BundleContent content) {
  content.CustomAction();
  if (content.doesRemoveAds) co_await RemoveAds();
  co_await GiveAndPause(RewardType::coin, content.gold, 0.5f);
  co_await GiveAndPause(RewardType::extraBall, content.extraBall, 0.2f);
  co_await GiveAndPause(RewardType::tubeEnlarger, content.tubeEnlarger, 0.2f);
  co_await GiveAndPause(RewardType::newBlock, content.newBlock, 0.2f);
  co_await GiveAndPause(RewardType::infLife, content.infLife, 0.2f);
}

}  // namespace

Task<> GrantProduct(Product product) {
  if (Utils::ContainsItem(IAPManager::bundleIds, product.id)) {
    return GrantBundle(Rules::Shop::GetBundleContent(product));
  }
  if (Utils::ContainsItem(IAPManager::goldPackIds, product.id)) {
    Services::rewardManager()->GiveReward(RewardType::coin,
                                          Rules::Shop::GetGoldPackContent(product));
  } else if (product.id == IAPManager::removeAdsId) {
    RemoveAds();
  } else {
    QRNDebug::LogWarning("IAP content giving failed for " + product.id + ": Product is not known.");
  }
  return Task<>::Completed();
}
