/*
 * Follows a won level to the next one: claiming the reward, watching or skipping a video,
 * interstitials, the offer to remove ads, the rating popup, music and the final level. A test
 * starts at a chosen level, with remote configuration where needed, then wins and claims by
 * scripted clicks. The parameterized part plays several levels in a row and compares what
 * interrupted them with a table. Many tests disturb a claim midway, since a reward must be paid
 * once and leave no counter, blocker or floating amount behind.
 */
#include "flow_test.h"
#include "gameplay/flow/game_initializer.h"
#include "platform/canvas/image.h"
#include "platform/device/device.h"
#include "support/sounds.h"
#include "ui/controls/button_base.h"

namespace {

class WinFlow : public FlowTest {
 protected:
  // Wraps the values as the remoteConfig member of services.json, which has to be written before
  // the game starts.
  void BeginWithRemoteConfig(int level, const Json::Members& values) {
    Begin(level, Json().Set("remoteConfig", values).Dump());
  }

  void WinAndClaim() {
    Win();
    Play("click nextLevelButton\nwait 3");
  }

  /// Plays levels and tells what followed each: "-" for nothing, "ad" or "ad+offer".
  std::vector<std::string> Interruptions(int levels) {
    std::vector<std::string> seen;
    for (int i = 0; i < levels; ++i) {
      WinAndClaim();
      // An interstitial comes before the offer and must be closed for the offer to appear. The
      // next level is already loaded behind both.
      seen.emplace_back(IsShown("TestInterstitial") ? "ad" : "-");
      if (IsShown("TestInterstitial")) Play("click adCloseButton\nwait 1");
      EXPECT_EQ(Scenes::ActiveName(), fmt::format("Level{}", User::cur().Level()));
      if (!IsShown("RemoveAdsPopup")) continue;
      seen.back() += "+offer";
      Play("click closeButton\nwait 0.1");
    }
    return seen;
  }

  void OpenTheOffer() {
    // A frequency of 1 brings the offer after the first interstitial, which winning level 19
    // shows.
    BeginWithRemoteConfig(19, {{"remove_ads_popup_rules", R"({"enabled": true, "frequency": 1})"}});
    WinAndClaim();
    Play("click adCloseButton\nwait 1");
    ASSERT_THAT(Popups(), ElementsAre("RemoveAdsPopup"));
  }
};

TEST_F(WinFlow, ClaimingPaysOnceAndReachesTheNextLevelWithinThreeSeconds) {
  Begin(13);
  Win();
  Play("back\nwait 0.1");
  ASSERT_THAT(Popups(), ElementsAre("WinPopup"));
  EXPECT_EQ(TextOf("nextLevelButton", "Label"), "100 <sprite name=coin>");
  EXPECT_EQ(TextOf("rewardedButton", "Label"), "250 <sprite name=coin>");

  Play("click nextLevelButton");
  // The record has the reward at once, 100 and 100 more, while the counter waits for the coins to
  // land. The second click must not pay again.
  EXPECT_EQ(User::cur().Gold(), 200);
  EXPECT_EQ(TextOf("CoinPanel", "Value"), "100");
  Play("click rewardedButton\nwait 2.8");

  EXPECT_EQ(Scenes::ActiveName(), "Level14");
  EXPECT_EQ(User::cur().Gold(), 200);
  EXPECT_TRUE(GameplayManager::instance->canQuorvel());
  EXPECT_FALSE(IsShown("CoinPanel") || IsShown("LifePanel"));
}

TEST_F(WinFlow, AVideoPaysTheLargerRewardInsteadOfThePlainOne) {
  Begin(13);
  Win();
  Play("click rewardedButton");
  // Raising the event directly reaches the button although the video would catch a real tap. The
  // plain reward must not be added: 100 and 250 make 350.
  Find<ButtonBase>("nextLevelButton")->onClick.Raise();  // As a tap before the video covers it.
  WatchVideo();
  Play("wait 3");
  EXPECT_EQ(User::cur().Gold(), 350);
  EXPECT_EQ(Scenes::ActiveName(), "Level14");
  // The event carries level 14 because the win has already moved the player on from 13.
  EXPECT_THAT(SentEvents(), Contains(R"(c_Rewarded_LevelEnd{"level":"0014"})"));
}

TEST_F(WinFlow, ASkippedVideoPaysNothingAndFreesTheButtons) {
  Begin(13);
  Win();
  Play("click rewardedButton\nwait 1\nclick adCloseButton\nwait 1");
  EXPECT_THAT(Texts(), Contains("Failed to show ad."));
  EXPECT_EQ(User::cur().Gold(), 100);
  // The plain claim still works after the skipped video, so the buttons were released.
  Play("click nextLevelButton\nwait 3");
  EXPECT_EQ(User::cur().Gold(), 200);
  EXPECT_EQ(Scenes::ActiveName(), "Level14");
}

TEST_F(WinFlow, NoSecondClaimIsTakenWhileAnInterstitialIsAwaited) {
  Begin(19);
  WinAndClaim();
  ASSERT_TRUE(IsShown("TestInterstitial"));
  // The reward of 100 is already paid here. Neither event may pay again or start a video while the
  // interstitial is open.
  Find<ButtonBase>("nextLevelButton")->onClick.Raise();
  Find<ButtonBase>("rewardedButton")->onClick.Raise();
  Play("click adCloseButton\nwait 0.5");
  EXPECT_EQ(User::cur().Gold(), 200);
  EXPECT_THAT(Texts(), Not(Contains("Failed to show ad.")));
  EXPECT_EQ(Scenes::ActiveName(), "Level20");
}

TEST_F(WinFlow, AVideoIsPaidAfterThePopupHasGone) {
  Begin(13);
  Win();
  // The scene changes while the video runs, so the payment cannot depend on the popup that asked
  // for it.
  Play("click rewardedButton\nwait 1\nlevel 15");
  WatchVideo();
  EXPECT_EQ(User::cur().Gold(), 350);
}

TEST_F(WinFlow, AClaimCutShortByASceneLoadLeavesNothingBlocked) {
  Begin(13);
  Win();
  // The load falls into the flight of the coins. The popup count is static and would outlive the
  // scene if the claim did not undo it.
  Play("click nextLevelButton\nwait 0.3\nlevel 15\nwait 3");
  EXPECT_EQ(GameplayManager::openPopupCount, 0);
  EXPECT_EQ(Rewards().GetFloatingRewardAmount(RewardType::coin), 0);
  EXPECT_FALSE(IsShown("InputBlocker") || IsShown("CoinPanel"));
}

TEST_F(WinFlow, TheBarFillsTowardsTheNextFeatureAndIsHiddenAfterTheLast) {
  Begin(42);
  Win();
  // The bar first shows the progress before this win and then fills by one. Wins at 42 to 45 make
  // up the four steps.
  EXPECT_EQ(TextOf("FeatureBar", "Count"), "0/4");
  Play("wait 1.5");
  EXPECT_EQ(TextOf("FeatureBar", "Count"), "1/4");
  EXPECT_EQ(Find<Image>("Medal")->GetSprite(), Sprite::Named("feature_shuttle"));

  Play("level 45");
  Win();
  Play("wait 1.5");
  EXPECT_EQ(TextOf("FeatureBar", "Count"), "4/4");

  Play("level 46");
  Win();
  EXPECT_FALSE(IsShown("FeatureBar"));
}

TEST_F(WinFlow, NotificationsAreAskedForFromTheSecondWinOn) {
  Begin(1);
  WinAndClaim();
  EXPECT_THAT(LoggedCalls("notifications", "requestPermission"), IsEmpty());
  WinAndClaim();
  EXPECT_THAT(LoggedCalls("notifications", "requestPermission"), Not(IsEmpty()));
}

TEST_F(WinFlow, RateUsWaitsAfterTheListedLevelsUntilThePlayerHasRated) {
  BeginWithRemoteConfig(12, {{"rate_us_show_level", "[12, 14, 15]"}});
  WinAndClaim();
  ASSERT_TRUE(IsShown("RateUsPopup"));
  // The popup holds the game on the finished level until it is answered. Level 13 is not listed,
  // so its win leads straight on.
  EXPECT_EQ(Scenes::ActiveName(), "Level12");
  Play("click laterButton\nwait 0.1");
  WinAndClaim();
  EXPECT_EQ(Scenes::ActiveName(), "Level14");

  WinAndClaim();
  Play("click rateButton\nwait 0.1");
  EXPECT_THAT(Game().OpenedAddresses(), ElementsAre("market://details?id=" + Device::AppId()));
  // Level 15 is listed too, but the player has rated at 14, so nothing holds up the way to 16.
  WinAndClaim();
  EXPECT_EQ(Scenes::ActiveName(), "Level16");
}

struct Pacing {
  const char* name;
  Json::Members remoteConfig;
  std::vector<std::string> interruptions;  // After the levels from 12 on.
};
// The test library calls this to print a parameter, which gives the case's name in messages.
void PrintTo(const Pacing& pacing, std::ostream* out) { *out << pacing.name; }

class WinPacing : public WinFlow, public testing::WithParamInterface<Pacing> {};

TEST_P(WinPacing, FollowsTheRemoteConfiguration) {
  // The base has no rating popup and an interstitial after every level, so a case lists only what
  // it changes. Values of the same key are replaced.
  Json values = Json::Parse(R"({"rate_us_show_level": "[]", "interstitial_show_first_level": "0",
                                "interstitial_show_per_level": "1"})");
  for (const auto& [key, value] : GetParam().remoteConfig) values.Set(key, value);
  BeginWithRemoteConfig(12, values.AsObject());
  // The number of expected entries also decides how many levels are played.
  EXPECT_EQ(Interruptions(std::ssize(GetParam().interruptions)), GetParam().interruptions);
}

const char* const rules = "remove_ads_popup_rules";
// With first level 13 and period 2, the wins at 12 to 16 bring an ad after 14 and 16 only. An
// offer needs an interstitial, a rule that is enabled and a frequency above zero. A broken list of
// rating levels is dropped whole: if its 12 still counted, the popup would keep the game on
// Level12 and fail the scene check.
const Pacing pacings[] = {
    {"EverySecondAboveTheFirstLevel",
     {{"interstitial_show_first_level", "13"}, {"interstitial_show_per_level", "2"}},
     {"-", "-", "ad", "-", "ad"}},
    {"NeverWithAPeriodOfZero", {{"interstitial_show_per_level", "0"}}, {"-", "-"}},
    {"OfferAfterTheFirstAndEveryThird",
     {{rules, R"({"enabled": true, "show_after_first_interstitial": true, "frequency": 3})"}},
     {"ad+offer", "ad", "ad+offer", "ad"}},
    {"OfferAfterEverySecond",
     {{rules, R"({"enabled": true, "frequency": 2})"}},
     {"ad", "ad+offer"}},
    {"NoOfferWithAFrequencyOfZero", {{rules, R"({"enabled": true})"}}, {"ad"}},
    {"NoOfferWhenDisabled", {{rules, R"({"frequency": 1})"}}, {"ad"}},
    {"NoOfferWhenNotOnSale",
     {{rules, R"({"enabled": true, "frequency": 1})"}, {"show_remove_ads_iap", "false"}},
     {"ad"}},
    {"BrokenTextsCountAsNone",
     {{rules, R"({"enabled": tr)"}, {"rate_us_show_level", R"([12, "x"])"}},
     {"ad"}},
};
// The prefix is left empty, and the name of each case becomes part of its test's name, so names
// must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(, WinPacing, testing::ValuesIn(pacings),
                         [](const auto& test) { return test.param.name; });

TEST_F(WinFlow, TheOfferClosesOnDeliveryAndTheBundleFollowsItsConfirmation) {
  OpenTheOffer();
  const Goods before = Owned(), bundle{5000, 5, 5, 5, 0};
  EXPECT_EQ(Promised(*Scenes::FindObject("Bundle")), bundle);
  Play("click buyBundleButton");
  Pay();
  Play("wait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("AdsRemovedPopup"));
  EXPECT_TRUE(User::cur().RemovedAds());
  // Ads are removed on delivery, but the goods wait until the confirmation is closed. The long
  // wait then covers their flights.
  EXPECT_EQ(Owned(), before);
  Play("click okButton\nwait 12");
  EXPECT_EQ(GainedSince(before), bundle);
  EXPECT_TRUE(GameplayManager::instance->canQuorvel());
}

TEST_F(WinFlow, RemovingAdsFromTheOfferEndsTheInterruptions) {
  OpenTheOffer();
  Play("click buyButton");
  Pay();
  Play("wait 0.5\nclick okButton\nwait 0.1\nlevel 24");
  // One more win must bring neither an ad nor the offer.
  EXPECT_THAT(Interruptions(1), ElementsAre("-"));
}

TEST_F(WinFlow, TheMusicChangesAtTheFifthWin) {
  Begin(13);
  const auto first = GameInitializer::curMusic;
  const auto firstClips = PlayingClips();
  for (int wins = 1; wins <= 5; ++wins) {
    WinAndClaim();
    // The music must stay the same through four wins and differ after the fifth.
    EXPECT_EQ(GameInitializer::curMusic == first, wins < 5) << wins;
  }
  Play("wait 3");
  // The wait before this gives the old clip time to stop, as the choice of music changes earlier
  // than the sound.
  EXPECT_THAT(PlayingClips(), Not(Contains(firstClips.at(0))));
}

TEST_F(WinFlow, TheLastLevelEndsInAPopupThatStays) {
  Begin(250);
  Win();
  Play("back\nwait 0.5");
  // The back key must not close this popup, for there is no level to go on to. The win pays
  // nothing, so the gold stays at 100.
  EXPECT_THAT(Popups(), ElementsAre("AllLevelsCompletedPopup"));
  EXPECT_EQ(User::cur().Gold(), 100);
}

}  // namespace
