/*
 * Plays lost levels through to what follows: giving up, continuing for coins or with the bundle,
 * running out of lives, winning them back, restarting and quitting. The tests drive the interface
 * with scripts of clicks and waits, then compare popups, labels, balls and the player's record.
 * Helpers build on each other: one loses and gives up, and another uses it to reach zero lives
 * with the matching popup open.
 */
#include "flow_test.h"
#include "gameplay/dispensers/dispenser.h"
#include "platform/engine.h"

namespace {

class LossFlow : public FlowTest {
 protected:
  void LoseAndGiveUp() {
    Lose();
    Play("click giveUpButton\nwait 0.5");
  }

  // With one life left, a single surrender empties the count. A failed assertion here ends this
  // helper but not the calling test.
  void RunOutOfLives() {
    Begin();
    User::cur().lifeData.SetLifes(4);  // Starts the period of the next life.
    User::cur().lifeData.SetLifes(1);
    LoseAndGiveUp();
    ASSERT_THAT(Popups(), ElementsAre("OutOfLivesPopup"));
  }

  static int BallsLeft() { return Find<Dispenser>("Dispenser")->BallCount(); }
  static bool CanPlay() { return GameplayManager::instance->canQuorvel(); }
};

TEST_F(LossFlow, GivingUpCostsALifeEachTimeUntilThereIsNone) {
  Begin();
  for (int lives = 5; lives > 0; --lives) {
    EXPECT_EQ(Lives(), lives);
    Lose();
    // The offer comes with every second loss: at 5, 4, 3, 2 and 1 lives it is absent, shown,
    // absent, shown, absent.
    EXPECT_EQ(IsShown("FavorBundlePanel"), lives % 2 == 0) << lives;
    // The back key must leave the popup open, or the button clicked next would be gone.
    Play("back\nwait 0.1\nclick giveUpButton\nwait 0.5");
    EXPECT_EQ(BallsLeft(), 1);
  }
  Play("back\nwait 0.1");
  EXPECT_THAT(Popups(), ElementsAre("OutOfLivesPopup"));
  EXPECT_FALSE(CanPlay());
}

TEST_F(LossFlow, ContinuingAddsBallsAtARisingPrice) {
  Begin();
  // The odd coin is needed because continuing takes more than its price in hand. The gold goes
  // from 11251 to 8751, 5001 and 1, so the last purchase is made with 5001 against 5000.
  User::cur().SetGold(2500 + 3750 + 5000 + 1);
  for (const int price : {2500, 3750, 5000}) {
    Lose();
    EXPECT_EQ(TextOf("keepPlayingButton", "Label"),
              fmt::format("Keep Playing\n{} <sprite name=coin>", price));
    Play("click keepPlayingButton\nwait 4");
    EXPECT_EQ(BallsLeft(), 3);
  }
  EXPECT_EQ(User::cur().Gold(), 1);
  EXPECT_EQ(GameplayManager::consecutiveFails, 3);
  EXPECT_EQ(Lives(), 5);
  Win();
  EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

TEST_F(LossFlow, TheExactPriceOfContinuingLeadsToTheShop) {
  Begin();
  User::cur().SetGold(2500);
  Lose();
  Play("click keepPlayingButton\nwait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("LosePopup", "ShopPopup"));
  EXPECT_EQ(User::cur().Gold(), 2500);
}

TEST_F(LossFlow, TheFavourBundleContinuesTheLevelAndIsSoldOnce) {
  Begin();
  LoseAndGiveUp();
  Lose();
  const Goods before = Owned(), bundle{5000, 1, 1, 1, 1};
  EXPECT_EQ(Promised(*Scenes::FindObject("FavorBundlePanel")), bundle);
  // The first attempt is cancelled in the store, after which the button must work again and the
  // goods must still arrive just once.
  Play("click buyButton\nwait 0.5\nclick storeCancelButton\nwait 1\nclick buyButton");
  Pay();
  Play("wait 0.6");
  EXPECT_FALSE(IsShown("FavorBundlePanel"));
  Play("wait 4");
  EXPECT_TRUE(CanPlay());
  EXPECT_EQ(BallsLeft(), 3);
  EXPECT_EQ(GainedSince(before), bundle);

  LoseAndGiveUp();
  Lose();
  // This is the fourth loss in a row, at which the offer would be due again, so its absence comes
  // from the purchase.
  ASSERT_EQ(GameplayManager::consecutiveFails, 3);
  EXPECT_FALSE(IsShown("FavorBundlePanel"));
}

TEST_F(LossFlow, TheFavourOfferLastsAMinute) {
  Begin();
  LoseAndGiveUp();
  Lose();
  Play("wait 57");
  // Of the 60 seconds, 57 and the short waits around them have passed. The offer then runs out
  // while the lose popup stays.
  EXPECT_THAT(TextOf("FavorBundlePanel", "TimeLeft"), testing::AnyOf("00:02", "00:03"));
  Play("wait 5");
  EXPECT_FALSE(IsShown("FavorBundlePanel"));
  EXPECT_THAT(Popups(), ElementsAre("LosePopup"));
}

TEST_F(LossFlow, TheExactPriceRefillsEveryLife) {
  RunOutOfLives();
  // Unlike continuing, a refill accepts a purse that holds exactly the price.
  User::cur().SetGold(2500);
  Play("click refillButton\nwait 0.1");
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(User::cur().Gold(), 0);
  EXPECT_TRUE(CanPlay());
}

TEST_F(LossFlow, TooFewCoinsForARefillLeadToTheShop) {
  RunOutOfLives();
  User::cur().SetGold(2499);
  Play("click refillButton\nwait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("OutOfLivesPopup", "ShopPopup"));
  EXPECT_EQ(User::cur().Gold(), 2499);
}

TEST_F(LossFlow, OnlyAVideoWatchedToItsEndBringsALife) {
  RunOutOfLives();
  Play("click refillWithRewardedButton\nwait 1\nclick adCloseButton\nwait 1");
  EXPECT_THAT(Texts(), Contains("Failed to show ad."));
  EXPECT_EQ(Lives(), 0);

  Play("wait 2\nclick refillWithRewardedButton");
  WatchVideo();
  EXPECT_EQ(Lives(), 1);
  EXPECT_TRUE(CanPlay());
  EXPECT_THAT(SentEvents(), Contains(R"(c_RewardedForLife{"level":"0012"})"));
}

TEST_F(LossFlow, WaitingBringsALife) {
  RunOutOfLives();
  // A life takes 1800 seconds. Moving the clock by 1740 leaves just under a minute, which the
  // later wait of 60 uses up.
  Play("clock 1740\nwait 1.1");
  EXPECT_THAT(TextOf("OutOfLivesPopup", "TimeLeft"), testing::StartsWith("00:5"));
  Play("wait 60");
  EXPECT_EQ(Lives(), 1);
  EXPECT_TRUE(CanPlay());
}

TEST_F(LossFlow, AVideoIsPaidThoughALifeCameMeanwhileAndClosedThePopup) {
  RunOutOfLives();
  // The clock brings one life while the video runs and thereby closes the popup; the video must
  // still add its own, making two.
  Play("click refillWithRewardedButton\nclock 1800\nwait 1.5");
  ASSERT_FALSE(IsShown("OutOfLivesPopup"));
  WatchVideo();
  EXPECT_EQ(Lives(), 2);
}

TEST_F(LossFlow, RestartingAsksFirstAndCostsALife) {
  Begin();
  // The reference turns false once the object is gone, so it tells a cancelled restart from a real
  // one.
  const Ref<GameplayManager> attempt = GameplayManager::instance;
  Play("click RestartLevelButton\nwait 0.4");
  EXPECT_EQ(TextOf("LifePanel", "Value"), "Full");
  Play("click closeButton\nwait 0.1");
  EXPECT_TRUE(attempt);

  Play("click RestartLevelButton\nwait 0.4\nclick button\nwait 0.1");
  EXPECT_FALSE(attempt);
  EXPECT_EQ(Lives(), 4);
  EXPECT_TRUE(CanPlay());
  EXPECT_FALSE(IsShown("LifePanel"));

  // The counters have outlived the camera that they began with.
  Lose();
  EXPECT_EQ(TextOf("LifePanel", "Lives"), "4");
  EXPECT_THAT(Texts(), Contains("100"));
}

TEST_F(LossFlow, QuittingSavesFirst) {
  Begin();
  User::cur().SetGold(777);
  Play("back\nwait 0.4\nclick stayButton\nwait 0.1");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(Engine::IsQuitRequested());

  Play("back\nwait 0.4\nclick quitButton");
  EXPECT_TRUE(Engine::IsQuitRequested());
  // The record is loaded anew, so this compares what was stored and not the live player.
  EXPECT_EQ(User::LoadUser().Gold(), 777);
}

}  // namespace
