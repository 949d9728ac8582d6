/*
 * Keeps a popup up while the player has no lives, and offers a refill for coins or one life for a
 * video. UpdateLifeText runs every second and on each change of lives, and closes the popup once
 * there is a life, wherever it came from. Refill and RefillWithRewarded also close it themselves
 * after the reward is given.
 */
#include "ui/loss/out_of_lives_popup.h"

#include <fmt/format.h>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/utils/listeners.h"
#include "services/analytics/analytics_manager.h"
#include "ui/controls/button_base.h"
#include "ui/counters/life_texts.h"
#include "ui/popups/popup.h"
#include "ui/popups/rewarded_video.h"

namespace {

// Belongs to no component, so the life is still given if the popup has gone while the video
// played.
void PayForVideo() {
  AnalyticsManager::LogFirebaseEventWithLevel("c_RewardedForLife");
  Services::rewardManager()->GiveReward(RewardType::life, 1);
}

}  // namespace

void OutOfLivesPopup::Describe(Fields& fields) {
  fields("heartScaleUpTD", heartScaleUpTD)("popup", popup);
  fields("lifesText", lifesText)("timeLeftText", timeLeftText)("title", title);
  fields("refillButton", refillButton)("refillWithRewardedButton", refillWithRewardedButton);
  fields("heartIcon", heartIcon)("refillButtonText", refillButtonText);
}

int OutOfLivesPopup::refillCost() { return Rules::gameEconomy.refillCost; }

void OutOfLivesPopup::OnFirstFrame() {
  Utils::AddListenerAndExecute(TimeManager::OneSecond(), {this, &OutOfLivesPopup::UpdateLifeText});
  User::cur().lifeData.OnLifesChanged.AddListener({this, &OutOfLivesPopup::UpdateLifeText});
  refillButton->onClick.AddListener({this, &OutOfLivesPopup::Refill});
  refillWithRewardedButton->onClick.AddListener({this, &OutOfLivesPopup::RefillWithRewarded});
  refillButtonText->SetText(fmt::format("Refill {}<sprite name=coin>", refillCost()));
}

void OutOfLivesPopup::UpdateLifeText() {
  const auto [lifes, nextLifeTime] = User::cur().lifeData.GetLifeData();
  ShowLives(*lifesText, *timeLeftText, lifes, nextLifeTime);
  if (lifes > 0) popup->Close();
}

void OutOfLivesPopup::Refill() {
  User& user = User::cur();
  // Exactly the price is enough here, and leaves 0 gold.
  if (user.Gold() < refillCost()) {
    Services::popupManager()->OpenShop();
    return;
  }
  user.SetGold(user.Gold() - refillCost());
  // The price is the same however many lives are missing. With a maximum of 5 and 2 left, 3 are
  // given.
  const int missing = Rules::gameEconomy.MaxLifes() - user.lifeData.Lifes();
  Services::rewardManager()->GiveReward(RewardType::life, missing);
  popup->Close();
}

Task<> OutOfLivesPopup::RefillWithRewarded() {
  const bool earned = co_await WatchRewardedVideo(&PayForVideo);
  if (earned) popup->Close();
}
