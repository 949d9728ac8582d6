/*
 * Runs the end of a won level, from the popup's opening to the loading of the next level. `Open`
 * shows the progress towards a new feature, then either button starts a claim. Both claims share
 * `claimBegun`, so only one pays, and both lead through `Collect` to `OpenNextLevel`. That goes
 * through the rating prompt and the interstitial in turn, closes the popup and hands over to
 * `EnterNextLevel`, which needs nothing from the popup any more.
 */
#include "ui/win/win_popup.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "foundation/audio/audio_manager_extension.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/flow/game_initializer.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/image.h"
#include "platform/codec/json.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "ui/controls/button_base.h"
#include "ui/controls/sorter.h"
#include "ui/controls/ui_bar.h"
#include "ui/offers/ad_removal.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/popups/popup.h"
#include "ui/popups/rewarded_video.h"
#include "ui/win/level_end_pacing.h"

namespace {

constexpr float secondsBeforeBarFills = 0.5f;
constexpr int lastLevelWithoutNotifications = 2;
constexpr int winsPerTrack = 5;
constexpr float crossFadeSeconds = 2;

std::string CoinsText(int coins) { return fmt::format("{} <sprite name=coin>", coins); }

void SwitchMusic() {
  using enum AudioManager::MusicType;
  GameInitializer::curMusic = GameInitializer::curMusic == gameplay1 ? gameplay2 : gameplay1;
  Services::audioManager()->CrossFadeMusic(GameInitializer::curMusic, crossFadeSeconds);
}

// The popup is gone by the time the level has loaded. `offer` is empty when none is due.
Task<> EnterNextLevel(Template<Popup> offer) {
  SceneTransitionManager::OpenLevel(User::cur().Level(), false);
  if (offer) {
    // The wait hangs on the lifecycle emitter and not on the popup, which does not outlive the
    // change of level.
    co_await qRn_Utils::WaitAndDoUtil::WaitOneFrame(LifecycleEmitter::instance);
    co_await qRn_Utils::WaitAndDoUtil::WaitOneFrame(LifecycleEmitter::instance);
    Instantiate(offer)->Open();
  }
  // Counts of 5, 10 and 15 switch the track; 7 leaves it playing.
  if (GameplayManager::levelsPlayed % winsPerTrack == 0) SwitchMusic();
}

}  // namespace

void WinPopup::Describe(Fields& fields) {
  fields("buttonDownScaleTD", buttonDownScaleTD)("konfetiParent", konfetiParent)("popup", popup);
  fields("newFeatureGO", newFeatureGO)("contentSorter", contentSorter);
  fields("featureRow", featureRow)("featureBar", featureBar)("featureImage", featureImage);
  fields("nextLevelButton", nextLevelButton)("rewardedButton", rewardedButton);
  fields("rewardedButtonTextField", rewardedButtonTextField);
  fields("claimButtonTextField", claimButtonTextField)("konfetiTemplate", konfetiTemplate);
  fields("featureLevels", featureLevels)("featureSprites", featureSprites);
  fields("rateUsPopupTemplate", rateUsPopupTemplate);
  fields("removeAdsPopupTemplate", removeAdsPopupTemplate)("openAudio", openAudio);
}

void WinPopup::OnFirstFrame() {
  nextLevelButton->onClick.AddListener({this, &WinPopup::ClaimCoins});
  rewardedButton->onClick.AddListener({this, &WinPopup::WatchRewarded});
  counters.emplace();
  rewardedButtonTextField->SetText(CoinsText(Rules::gameEconomy.winRewardedAdCoin));
  claimButtonTextField->SetText(CoinsText(Rules::gameEconomy.winRewardCoin));
}

Task<> WinPopup::Open() {
  const Feature feature = GetCurFeature(User::cur().Level());
  ShowFeature(feature);
  newFeatureGO->SetActive(false);
  contentSorter->Sort(false);
  popup->Open();
  AudioManagerExtension::Play(openAudio);
  Instantiate(konfetiTemplate, {.parent = konfetiParent->GetObject()});

  // `ShowFeature` has set the bar one step short. The step is made only after this pause, so the
  // player sees it happen.
  co_await qRn_Utils::WaitAndDoUtil::WaitAsync(this, secondsBeforeBarFills);
  if (feature.progress >= 0) featureBar->ChangeValue(feature.progress);
  // The saved level is already the next one, so this first holds when level 2 has been won and 3
  // is saved.
  if (User::cur().Level() > lastLevelWithoutNotifications) {
    LocalNotificationController::RegisterForNotifications();
    CloudMessagingManager::Init();
  }
}

// Finds the first feature level not below the given one and measures from the feature before it.
// With feature levels 5 and 12, level 7 gives progress 2 of 7 and the second sprite, level 5 gives
// a full 5 of 5, and level 13 gives the default with progress -1. The search relies on the
// ascending order, and `at` throws if a feature has no sprite.
WinPopup::Feature WinPopup::GetCurFeature(int level) const {
  int previous = 0;
  for (std::size_t i = 0; i < featureLevels.size(); ++i) {
    if (featureLevels[i] >= level) {
      return {level - previous, featureLevels[i] - previous, featureSprites.at(i)};
    }
    previous = featureLevels[i];
  }
  return {};
}

void WinPopup::ShowFeature(const Feature& feature) {
  featureRow->SetActive(feature.progress >= 0);
  if (feature.progress < 0) return;
  featureBar->Init(feature.progress - 1, feature.span);
  featureImage->SetSprite(feature.sprite);
}

void WinPopup::ClaimCoins() {
  // Takes the claim and learns in the same step whether it was taken before, so a second tap, or a
  // tap on the other button, does nothing.
  if (std::exchange(claimBegun, true)) return;
  Collect(nextLevelButton, Rules::gameEconomy.winRewardCoin);
}

Task<> WinPopup::WatchRewarded() {
  if (std::exchange(claimBegun, true)) co_return;
  // Holds a `Ref` and not a bare `this`, because the payment may come when the popup no longer
  // exists.
  const Action<> pay = [winPopup = Ref(this)] { PayForVideo(winPopup); };
  const bool earned = co_await WatchRewardedVideo(pay);
  // Without a reward the claim is given back, so the player can try the video again or take the
  // plain coins.
  if (!earned) claimBegun = false;
}

void WinPopup::PayForVideo(const Ref<WinPopup>& winPopup) {
  AnalyticsManager::LogFirebaseEventWithLevel("c_Rewarded_LevelEnd");
  const int coins = Rules::gameEconomy.winRewardedAdCoin;
  if (winPopup) {
    winPopup->Collect(winPopup->rewardedButton, coins);
  } else {
    // The video has been watched, so the coins are paid even without a popup. There is then no
    // button to shrink and no next level to open from here.
    Services::rewardManager()->GiveReward(RewardType::coin, coins);
  }
}

Task<> WinPopup::Collect(Ref<ButtonBase> button, int coins) {
  TweenUtils::DOScale(button->GetTransform(), buttonDownScaleTD);
  // Lasts until this coroutine ends. `OpenNextLevel` is started but not awaited, so the block is
  // not held through the prompt and the ad that may follow.
  const PopupManager::BlockInput blocked;
  try {
    co_await Services::rewardManager()->GiveReward(RewardType::coin, coins);
  } catch (const std::exception&) {
    // The coins are granted and no second claim is taken, so the only way is on.
    Log::Exception(std::current_exception(), Path());
  }
  OpenNextLevel();
}

Task<> WinPopup::OpenNextLevel() {
  const int nextLevel = User::cur().Level();
  // The level just won is one below the saved one: with 11 saved, the question is asked for 10.
  if (LevelEndPacing::IsRateUsDue(nextLevel - 1)) {
    co_await Instantiate(rateUsPopupTemplate)->OpenAsync();
  }
  bool offerRemoveAds = false;
  const Ref<IAdManager> ads = Services::AdManager();
  // An ad that is due but not ready is skipped, and the offer to remove ads with it, since that
  // offer only follows an ad.
  if (LevelEndPacing::IsInterstitialDue(nextLevel) && ads->IsInterstitialReady()) {
    co_await ads->ShowInterstitial();
    offerRemoveAds = co_await ShoudShowRemoveAdsPopup();
  }
  popup->Close();
  EnterNextLevel(offerRemoveAds ? removeAdsPopupTemplate : Template<Popup>());
}

Task<bool> WinPopup::ShoudShowRemoveAdsPopup() {
  // Asked first, so that nobody waits for the remote rules when there is nothing to offer.
  if (!IsAdRemovalOnOffer()) co_return false;
  std::optional<Rules::RemoveAdsPopupRules> rules;
  try {
    rules = co_await Rules::GetRemoveAdsPopupRules();
  } catch (const JsonError&) {
    // Broken rules count as none: they must not keep the player from the next level.
  }
  if (!rules) co_return false;
  const int shown = Services::AdManager()->InterstitialShowCount();
  co_return LevelEndPacing::IsRemoveAdsOfferDue(*rules, shown);
}
