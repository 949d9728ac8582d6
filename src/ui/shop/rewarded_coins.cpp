/*
 * Pays coins for a rewarded video in two places, the shop's pack and a separate offer popup. Both
 * hand WatchRewardedVideo an action that ends in PayForVideo, with the same amount but their own
 * analytics event.
 */
#include "ui/shop/rewarded_coins.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/rewards/reward_manager.h"
#include "platform/text/text.h"
#include "services/analytics/analytics_manager.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/rewarded_video.h"

namespace {

// Used for both the labels and the reward, so the amount shown is the amount given.
constexpr int coins = Rules::Shop::shopRewardedCoinAmount;

void PayForVideo(const std::string& eventName) {
  AnalyticsManager::LogFirebaseEventWithLevel(eventName);
  Services::rewardManager()->GiveReward(RewardType::coin, coins);
}

}  // namespace

void Shop_RewardedCoinPack::Describe(Fields& fields) {
  fields("amountTextField", amountTextField)("button", button);
}

void Shop_RewardedCoinPack::OnFirstFrame() {
  button->onClick.AddListener({this, &Shop_RewardedCoinPack::WatchAd});
  amountTextField->SetText(std::to_string(coins));
}

Task<> Shop_RewardedCoinPack::WatchAd() {
  // Captures nothing, so the coins are paid even if the pack has gone by then.
  const Action<> pay = [] { PayForVideo("c_RewardedShop"); };
  co_await WatchRewardedVideo(pay);
}

void RewardedCoinOfferPopup::Describe(Fields& fields) {
  fields("popup", popup)("rewardedButton", rewardedButton)("coinAmountText", coinAmountText);
}

void RewardedCoinOfferPopup::OnFirstFrame() {
  rewardedButton->onClick.AddListener({this, &RewardedCoinOfferPopup::WatchAd});
  coinAmountText->SetText(fmt::format("+{0}<sprite name=coin>", coins));
}

Task<> RewardedCoinOfferPopup::WatchAd() {
  // Holds a copy of the popup's Ref instead of this, as the component may not outlive the video.
  // If the popup is gone, only the closing is skipped and the coins are still paid.
  const Action<> pay = [offer = popup] {
    if (offer) offer->Close();
    PayForVideo("c_RewardedShopReturn");
  };
  co_await WatchRewardedVideo(pay);
}
