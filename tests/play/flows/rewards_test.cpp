/*
 * Checks how rewards travel from the grant to the counters on screen. The player's record receives
 * the amount at once, while the part still in flight is kept as floating and left out of the
 * counter until its icons land. A returned task ends with the flight, so tests can look at the
 * state before and after it. Counters are shared by several requests and close when the last one
 * ends. The later tests call the icon and coin flights directly to see how an amount is split.
 */
#include "data/rewards/reward_move_data.h"
#include "flow_test.h"
#include "foundation/audio/audio_manager.h"
#include "gameplay/boosters/booster_button_base.h"
#include "platform/device/device.h"
#include "support/scope_guard.h"
#include "ui/effects/ui_fx_gold.h"

namespace {

class RewardFlow : public FlowTest {
 protected:
  void SetUp() override { Begin(); }

  // Runs the game until the task is done, with a limit of 5, so a flight that never lands fails
  // the test instead of hanging it.
  void Finish(const auto& task) {
    ASSERT_TRUE(Game().WaitUntil([&] { return task.IsCompleted(); }, 5));
  }

  /// A coin flight of the game's own, with some of its fields changed.
  static Ref<UIFxGold> CoinFlight(std::string_view fields) {
    // Doubled braces come out as single ones, so the given text must itself be a JSON object; its
    // fields then replace those of the template's component.
    const auto object = fmt::format(R"({{"template": "CoinFlight", "UIFxGold": {}}})", fields);
    return Instantiate(Json::Parse(object), {.parent = Scenes::FindObject("RewardCanvas")})
        ->GetComponent<UIFxGold>();
  }

  static int Floating(RewardType type) { return Rewards().GetFloatingRewardAmount(type); }
};

TEST_F(RewardFlow, CoinsAreGrantedAtOnceAndCountedAsTheyLand) {
  int vibrations = 0;
  const auto vibrator = ReplaceInScope(Device::SetVibrator, [&] { ++vibrations; });
  Services::audioManager()->SetVibrationOn(true);
  User::cur().SetGold(12000);
  const Task<> given = Rewards().GiveReward(RewardType::coin, 503);
  EXPECT_EQ(User::cur().Gold(), 12503);

  std::vector<std::string> shown;
  while (!given.IsCompleted()) {
    Game().Frame();
    if (IsShown("CoinPanel")) shown.push_back(TextOf("CoinPanel", "Value"));
  }
  // At about 60 frames a second, the final value should be seen in some 60 frames. This must be
  // counted before repeats are removed.
  EXPECT_NEAR(std::ranges::count(shown, "12 503"), 60, 2);  // It stays for a second.
  // Only neighbouring repeats are dropped, so a counter that jumped back would still show up in
  // the list.
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  // Ten coins share 503: nine carry 50 and the last takes the remaining 53. One vibration goes
  // with each landing.
  EXPECT_THAT(shown, ElementsAre("12 000", "12 050", "12 100", "12 150", "12 200", "12 250",
                                 "12 300", "12 350", "12 400", "12 450", "12 503"));
  EXPECT_EQ(vibrations, 10);
  EXPECT_FALSE(IsShown("CoinPanel") || IsShown("CoinFlight") || IsShown("FlyingCoin"));
}

TEST_F(RewardFlow, ACounterStaysUntilTheLastRequestEnds) {
  Rewards().CloseCoinPanel();  // One too many is not held against the next.
  const Task<> first = Rewards().GiveReward(RewardType::coin, 100);
  Play("wait 0.5");
  const Task<> second = Rewards().GiveReward(RewardType::coin, 30);
  EXPECT_EQ(Floating(RewardType::coin), 130);
  // With 130 coins still in flight, plain subtraction would give -130; the counter must stop at
  // zero.
  User::cur().SetGold(0);
  EXPECT_EQ(TextOf("CoinPanel", "Value"), "0");
  Finish(first);
  EXPECT_TRUE(IsShown("CoinPanel"));
  Finish(second);
  EXPECT_FALSE(IsShown("CoinPanel"));
}

// Both counters are held open by the test alone. A popup destroyed before it could ask for them
// must not give back a request it never made.
TEST_F(RewardFlow, APopupGoneBeforeItsFirstFrameReleasesNoCounter) {
  Rewards().OpenCoinPanel();
  Rewards().OpenLifePanel();
  for (const char* popup : {"WinPopup", "LosePopup", "RestartLevelPopup"}) {
    Instantiate(Template<>::Named(popup))->Destroy();
    Play("wait 0.1");
    EXPECT_TRUE(IsShown("CoinPanel") && IsShown("LifePanel")) << popup;
  }
}

TEST_F(RewardFlow, TheLifeCounterLeavesOutWhatIsInFlight) {
  User::cur().lifeData.SetLifes(4);
  const Task<> life = Rewards().GiveReward(RewardType::life, 2);
  // Four lives and two more stop at the limit of 5. The counter subtracts both that are in flight
  // and shows 3.
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(TextOf("LifePanel", "Lives"), "3");
  Finish(life);
  Rewards().OpenLifePanel();
  EXPECT_EQ(TextOf("LifePanel", "Lives"), "5");
  EXPECT_EQ(TextOf("LifePanel", "Value"), "Full");

  const Task<> infinite = Rewards().GiveReward(RewardType::infLife, 3900);
  EXPECT_TRUE(User::cur().infiniteLifeData.HasInfiniteLife());
  EXPECT_FALSE(IsShown("Infinity"));
  Finish(infinite);
  EXPECT_TRUE(IsShown("Infinity") && !IsShown("Lives"));
  // The 3900 seconds are 01:05:00, less the time of the flight. After another 360 seconds under an
  // hour is left, and the hours are dropped from the text.
  EXPECT_THAT(TextOf("LifePanel", "Value"), testing::StartsWith("01:04:5"));
  Play("wait 360");
  EXPECT_THAT(TextOf("LifePanel", "Value"), testing::StartsWith("58:5"));
}

// The waits of 1.1 seconds are just over the second allowed. Between the changes the counter is
// brought back to Full, so each one is seen on its own.
TEST_F(RewardFlow, AFullLifeCounterNoticesEveryChangeWithinASecond) {
  const auto shownAfter = [&](std::string_view script) {
    Play(script);
    return TextOf("LifePanel", "Value");
  };
  Rewards().OpenLifePanel();
  ASSERT_EQ(shownAfter("wait 2"), "Full");
  User::cur().lifeData.SetLifes(4);
  EXPECT_NE(shownAfter("wait 1.1"), "Full");
  ASSERT_EQ(shownAfter("clock 1800\nwait 2"), "Full");
  User::cur().infiniteLifeData.AddInfiniteLifeDuration(3);
  EXPECT_NE(shownAfter("wait 1.1"), "Full");
  ASSERT_EQ(shownAfter("wait 4"), "Full");
  EXPECT_NE(shownAfter("clock -60\nwait 1.1"), "Full");
}

TEST_F(RewardFlow, BoostersGoToTheStockOfTheirNameAndLandAcrossASceneLoad) {
  Rewards().GiveReward(RewardType::extraBall, 1);
  Rewards().GiveReward(RewardType::tubeEnlarger, 2);
  const Task<> last = Rewards().GiveReward(RewardType::newBlock, 7);
  // The hammer's task is complete on return, while the block's is still in flight.
  EXPECT_TRUE(Rewards().GiveReward(RewardType::hammer, 1).IsCompleted());
  EXPECT_EQ(User::cur().GetBoosterAmount(Booster::extraBall), 1);
  EXPECT_EQ(User::cur().GetBoosterAmount(Booster::tubeEnlarger), 2);
  EXPECT_EQ(User::cur().GetBoosterAmount(Booster::newBlock), 7);
  EXPECT_EQ(Floating(RewardType::newBlock), 7);
  // The level changes during the flight, which must still finish and leave nothing floating.
  Play("wait 0.2\nlevel 13");
  Finish(last);
  EXPECT_EQ(Floating(RewardType::newBlock), 0);
}

TEST_F(RewardFlow, ABoosterWithNoButtonIsGrantedAndSettledAtOnce) {
  BoosterButtonBase::Find(Booster::newBlock)->GetObject().Destroy();
  Game().Frame();
  // With no button to fly to, the stock grows and the task is complete at once, so no amount may
  // stay floating.
  EXPECT_TRUE(Rewards().GiveReward(RewardType::newBlock, 3).IsCompleted());
  EXPECT_EQ(User::cur().GetBoosterAmount(Booster::newBlock), 3);
  EXPECT_EQ(Floating(RewardType::newBlock), 0);
}

TEST_F(RewardFlow, IconsCarryTheWholeAmountWhetherTheyCanBeShownOrNot) {
  // At most five icons fly, and the last takes the remainder: 7 gives 1, 1, 1, 1 and 3. Shares are
  // reported even when the icon's template does not exist.
  const struct {
    int count;
    const char* icon;
    std::vector<int> shares;
  } cases[] = {
      {3, "FlyingLife", {1, 1, 1}},
      {7, "FlyingLife", {1, 1, 1, 1, 3}},
      {10, "Missing", {2, 2, 2, 2, 2}},
      {0, "FlyingLife", {}},
  };
  for (const auto& [count, icon, expected] : cases) {
    std::vector<int> shares;
    Finish(LoadAsset<RewardMoveDataSO>("BoosterFlight")
               ->CreateFxUI(count, Vec2(0), Vec2(3), Template<Transform>::Find(icon), {},
                            [&](int share) { shares.push_back(share); }));
    EXPECT_EQ(shares, expected);
  }
}

TEST_F(RewardFlow, CoinsThatWereNotFloatingAreAddedEvenIfTheirFlightFails) {
  // These coins were never granted beforehand, so the flight itself must add them to the 100 at
  // the start.
  Finish(CoinFlight("{}")->CreateGoldFx({}, 43));
  EXPECT_EQ(User::cur().Gold(), 143);
  Play("wait 0.1");
  EXPECT_FALSE(IsShown("CoinFlight") || IsShown("FlyingCoin"));
}

TEST_F(RewardFlow, ACustomCoinFlightOnlyReportsItsShares) {
  // Three coins split 11 into 3, 3 and 5. With no coins to show, the whole amount is reported as
  // one share, and the player's gold stays untouched.
  for (const auto& [quantity, expected] : {std::pair(3, std::vector{3, 3, 5}), {0, {11}}}) {
    std::vector<int> shares;
    Finish(CoinFlight(fmt::format(R"({{"goldQuantity": {}}})", quantity))
               ->CreateGoldFxCustom(Vec3(2), 11, [&](int share) { shares.push_back(share); }));
    EXPECT_EQ(shares, expected);
  }
  EXPECT_EQ(User::cur().Gold(), 100);
}

}  // namespace
