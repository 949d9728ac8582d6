/*
 * Sells a pack of the booster for coins or gives one for a watched video, both through the reward
 * manager. The coin counter is requested at the first frame and released when the popup is
 * destroyed.
 */
#include "gameplay/boosters/booster_buy_popup.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/boosters/booster_extensions.h"
#include "platform/text/text.h"
#include "services/analytics/analytics_manager.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/rewarded_video.h"

using BoosterExtensions::ToRewardType;

namespace {

constexpr int packSize = 3;

void PayForVideo(Booster booster) {
  AnalyticsManager::LogFirebaseEventWithLevel(fmt::format("c_Rewarded_{}", NameOf(booster)));
  Services::rewardManager()->GiveReward(ToRewardType(booster), 1);
}

}  // namespace

void BoosterBuyPopup::Describe(Fields& fields) {
  fields("booster", booster)("popup", popup)("priceTextField", priceTextField);
  fields("rewardedButton", rewardedButton)("buyButton", buyButton);
}

Task<bool> BoosterBuyPopup::Open() { return popup->OpenAsync(); }

int BoosterBuyPopup::Price() const { return Rules::gameEconomy.boosterCosts.at(booster); }

void BoosterBuyPopup::OnFirstFrame() {
  coinCounter.emplace(RewardManager::Counter::coins);
  rewardedButton->onClick.AddListener({this, &BoosterBuyPopup::OnRewardedButtonClick});
  buyButton->onClick.AddListener({this, &BoosterBuyPopup::OnBuyClick});
  priceTextField->SetText(fmt::format("{} <sprite name=coin>", Price()));
}

void BoosterBuyPopup::OnBuyClick() {
  User& user = User::cur();
  // Having exactly the price is enough; with less, the shop opens and this popup stays open.
  if (user.Gold() < Price()) {
    Services::popupManager()->OpenShop();
    return;
  }
  // The price is for the whole pack: at 100, a player with 250 coins keeps 150 and gets three
  // boosters.
  user.SetGold(user.Gold() - Price());
  Services::rewardManager()->GiveReward(ToRewardType(booster), packSize);
  popup->Close();
}

Task<> BoosterBuyPopup::OnRewardedButtonClick() {
  // Copies the booster instead of capturing the popup, so paying out does not depend on the popup
  // still being there.
  const Action<> pay = [owed = booster] { PayForVideo(owed); };
  const bool earned = co_await WatchRewardedVideo(pay);
  if (earned) popup->Close();
}
