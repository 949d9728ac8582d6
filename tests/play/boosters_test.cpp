/*
 * Plays whole levels through clicks, taps and drags to check the boosters: unlocking, buying,
 * earning by video, and use in the field. Each test sets up the pieces and the player, loads the
 * level scene, acts through the script commands of Play or through Game, and then reads popups,
 * stock, button texts and ball counts. Steps are timed by waits, because stock changes at once
 * while the bar shows it only after the reward has landed. Several checks therefore look at the
 * same action both during and after its animation.
 */
#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "game_support/field_test.h"
#include "gameplay/boosters/booster_buttons_focuser.h"
#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/input/hit_test.h"
#include "platform/text/text.h"
#include "support/service_log.h"
#include "ui/controls/screen_darkener.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In the order of unlocking, which the unlock test relies on when it walks the list and expects
// one popup after another.
constexpr Booster boosters[] = {Booster::extraBall, Booster::tubeEnlarger, Booster::newBlock};

class Boosters : public FieldTest {
 protected:
  /// Enters a level of these pieces as a player who has come that far.
  void Enter(int level, const std::vector<std::string>& pieces) {
    StartWith(pieces);
    // The level number belongs to the player; the scene loaded is the same for every number. It is
    // set before the load, so that the level starts with it.
    User::cur().SetLevel(level);
    Reload();
  }

  /// The same, with every booster unlocked and that many of each.
  void EnterWith(int stock, const std::vector<std::string>& pieces = OneOfEach()) {
    StartWith(pieces);
    // With these flags present no unlock popup opens over the level, and level 12 is the highest
    // that any of the three asks for.
    User::cur().flags = {"BoosterUnlocked_extraBall", "BoosterUnlocked_tubeEnlarger",
                         "BoosterUnlocked_newBlock"};
    for (const Booster booster : boosters) User::cur().SetBoosterAmount(booster, stock);
    User::cur().SetLevel(12);
    Reload();
  }

  void Reload() {
    Scenes::Load("Level1");
    Play("wait 0.5");
  }

  void Press(Booster booster) {
    Game().Click(ButtonOf(booster));
    Play("wait 0.5");
  }

  static std::vector<std::string> OneOfEach() { return {DispenserAt(-3, 0, 3), TubeAt(3, 0)}; }
  // For example "newBlockButton", the object name that clicks and searches use.
  static std::string ButtonOf(Booster booster) { return std::string(NameOf(booster)) + "Button"; }
  static int Stock(Booster booster) { return User::cur().GetBoosterAmount(booster); }
  static std::size_t Screens() { return Scenes::FindAll<ScreenDarkener>().size(); }

  /// The text on a button of the bar, or "+" for its add mark.
  static std::string Shown(Booster booster) {
    // Joins what is visible in the button's tree: "Level 8" while locked, "1" with one in stock,
    // "+" with none.
    std::string shown;
    Scenes::FindObject(ButtonOf(booster))->ForEachInTree([&](const SceneObject& part) {
      // Leaves out this part alone; the walk goes on to the others.
      if (!part.IsActiveInHierarchy()) return;
      if (const Ref<Text> text = part.GetComponent<Text>()) shown += text->PlainText();
      if (part.Name() == "Add") shown += "+";
    });
    return shown;
  }

  // In the order in which the scene lists the dispensers, which the exact comparisons below depend
  // on.
  static std::vector<int> BallCounts() {
    std::vector<int> counts;
    for (const auto& dispenser : Scenes::FindAll<DispenserBase>()) {
      counts.push_back(dispenser->BallCount());
    }
    return counts;
  }

  static bool IsBarInFront() {
    return Find<Canvas>("BoosterBar")->SortingLayerName() == "InFrontOfUI";
  }
};

TEST_F(Boosters, AreLockedUntilTheirLevels) {
  Enter(7, OneOfEach());
  Play("click claimButton\nwait 3");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Shown(Booster::extraBall), "1");
  EXPECT_EQ(Shown(Booster::tubeEnlarger), "Level 8");
  EXPECT_EQ(Shown(Booster::newBlock), "Level 12");

  // Owning one does not help while it is locked: pressing opens neither the screen nor the buying
  // popup.
  User::cur().AddBoosterAmount(Booster::newBlock, 1);
  Press(Booster::tubeEnlarger);
  Press(Booster::newBlock);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Screens(), 0);
}

TEST_F(Boosters, UnlockOneAtATimeInOrderAndOnlyOnce) {
  Enter(12, OneOfEach());
  for (const Booster booster : boosters) {
    // Going back must not dismiss the popup; only claiming does, and that brings up the next one.
    Play("back\nwait 0.1");
    ASSERT_THAT(Popups(), ElementsAre("BoosterUnlockedPopup"));
    EXPECT_TRUE(GameplayManager::instance->isGameOver);
    Play("click claimButton\nwait 3");
    EXPECT_EQ(Shown(booster), "1");
  }
  EXPECT_THAT(User::cur().flags,
              ElementsAre("BoosterUnlocked_extraBall", "BoosterUnlocked_tubeEnlarger",
                          "BoosterUnlocked_newBlock"));
  EXPECT_TRUE(GameplayManager::instance->canMoveObstacles());
  // The flags outlast the level, so loading it again offers nothing.
  Reload();
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Boosters, ThreeAreBoughtForExactlyThePriceAndCountedAsTheyLand) {
  EnterWith(0);
  const std::pair<Booster, int> prices[] = {
      {Booster::extraBall, 2250}, {Booster::tubeEnlarger, 3450}, {Booster::newBlock, 2850}};
  for (const auto& [booster, price] : prices) {
    SCOPED_TRACE(NameOf(booster));
    User::cur().SetGold(price);
    Press(booster);
    EXPECT_THAT(Texts(), Contains(testing::StartsWith(std::to_string(price) + " ")));
    Play("click buyButton\nwait 0.1");
    // The gold was set to the exact price, so zero shows both that this is enough and that nothing
    // else is charged.
    EXPECT_EQ(User::cur().Gold(), 0);
    EXPECT_EQ(Stock(booster), 3);
    // All three are owned already, but the button counts them only once they have landed. Until
    // then the bar is lifted in front.
    EXPECT_EQ(Shown(booster), "+");
    EXPECT_TRUE(IsBarInFront());
    Play("wait 3");
    EXPECT_EQ(Shown(booster), "3");
    EXPECT_FALSE(IsBarInFront());
    EXPECT_THAT(Popups(), IsEmpty());
  }
}

TEST_F(Boosters, OneCoinShortOpensTheShopAndRewardsLandInFrontOfIt) {
  EnterWith(0);
  // One less than the price of 2250. The shop opens over the buying popup, and neither gold nor
  // stock changes.
  User::cur().SetGold(2249);
  Press(Booster::extraBall);
  Play("click buyButton\nwait 0.5");
  EXPECT_THAT(Popups(), testing::UnorderedElementsAre("BoosterBuyPopup", "ShopPopup"));
  EXPECT_EQ(User::cur().Gold(), 2249);
  EXPECT_EQ(Stock(Booster::extraBall), 0);

  const Vec2 button = Scenes::FindObject("newBlockButton")->GetTransform().Position();
  Services::rewardManager()->GiveReward(RewardType::newBlock, 1);
  // Two popups are open, yet the button is what a press would reach, because the reward has
  // brought the bar to the front.
  EXPECT_EQ(HitTest(button).receiver->Name(), "newBlockButton");
}

TEST_F(Boosters, AVideoGivesOneOnlyWhenWatchedEvenIfThePopupHasGone) {
  EnterWith(0);
  Play("wait 2");
  Press(Booster::tubeEnlarger);
  // Closed after half a second, the video does not count; the later ones run for 3.5 seconds
  // before they are closed.
  Play("click rewardedButton\nwait 0.5\nclick adCloseButton\nwait 0.3");
  EXPECT_THAT(Texts(), Contains("Failed to show ad."));
  EXPECT_EQ(Stock(Booster::tubeEnlarger), 0);

  Play("wait 5\nclick rewardedButton\nwait 3.5\nclick adCloseButton\nwait 3");
  EXPECT_EQ(Shown(Booster::tubeEnlarger), "1");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(SentEvents(), Contains(testing::StartsWith("c_Rewarded_tubeEnlarger")));

  Press(Booster::newBlock);
  Play("click rewardedButton\nwait 3.5");
  // Removed while the video is still showing, so the reward has to arrive without the popup that
  // asked for it.
  Scenes::FindObject("BoosterBuyPopup")->Destroy();
  Play("click adCloseButton\nwait 3");
  EXPECT_EQ(Shown(Booster::newBlock), "1");
}

TEST_F(Boosters, ADimmedScreenShieldsTheLevelAndClosesForFree) {
  EnterWith(1, {DispenserAt(-3, 0, 3), TubeAt(3, 0), Piece("FreeBar", {3, 4})});
  for (const Booster booster : boosters) {
    SCOPED_TRACE(NameOf(booster));
    Press(booster);
    const Ref<SceneObject> screen = Scenes::FindFirst<ScreenDarkener>()->GetObject();
    const Vec2 dispenser{-3, dispenserY}, bar{3, 4}, restart{-5.6f, 11}, boosterBar{0, -9};
    for (const Vec2 point : {dispenser, bar, restart, boosterBar}) {
      // Whatever is hit must be the screen or a part of it, so no press reaches the level, the
      // restart button or the bar.
      EXPECT_TRUE(HitTest(point).object->Path().starts_with(screen->Path()));
    }
    Play("click closeButton\nwait 2");
    EXPECT_EQ(Screens(), 0);
    // Opening a booster's screen costs nothing; the stock is spent only on use.
    EXPECT_EQ(Stock(booster), 1);
    EXPECT_FALSE(HitTest({3, tubeY}).object) << "a tube takes presses only while it is offered";
  }
  EXPECT_THAT(BallCounts(), ElementsAre(3));
  EXPECT_FALSE(Scenes::FindObject("NewBlock"));
}

TEST_F(Boosters, NoneStartsWhileABallIsInPlay) {
  EnterWith(1);
  Drop(-3);
  // Each has one in stock and is unlocked, so only the ball in play can hold them back.
  for (const Booster booster : boosters) Game().Click(ButtonOf(booster));
  EXPECT_EQ(Screens(), 0);
}

TEST_F(Boosters, OnlyOneScreenOpensAtATime) {
  EnterWith(1);
  // Lives until the end of the test and keeps the bar above the dimmed screen. Without it the
  // screen would catch the second presses, and the test would pass without trying the buttons.
  const BoosterButtonsFocuser::FocusRequest barAboveTheScreens;
  for (const Booster first : boosters) {
    Press(first);
    for (const Booster second : boosters) Press(second);
    ASSERT_EQ(Screens(), 1);
    Scenes::FindFirst<ScreenDarkener>()->OnCloseButtonClicked.Raise();
    // The closed screen needs a frame to go before the next booster is pressed.
    Game().Frame();
  }
}

TEST_F(Boosters, ANegativeStockIsNotUsable) {
  EnterWith(-1);
  for (const Booster booster : boosters) {
    Press(booster);
    EXPECT_EQ(Screens(), 0);
    // Minus one is treated like zero: buying is offered instead of use.
    ASSERT_THAT(Popups(), ElementsAre("BoosterBuyPopup"));
    Play("click closeButton\nwait 0.1");
  }
}

TEST_F(Boosters, ExtraBallsLandInTurnSinglesFirstWhileInputIsBlocked) {
  EnterWith(2, {Piece("DoubleDispenser", {0, dispenserY}, R"("pairs": 1, "width": 2.4)"),
                DispenserAt(-5, 0, 1), DispenserAt(5, 1, 1), TubeAt(3, 0)});
  Press(Booster::extraBall);
  Play("click button\nwait 0.5");
  EXPECT_EQ(Shown(Booster::extraBall), "1");
  EXPECT_EQ(Screens(), 0);
  // The double dispenser gains its pair with the second of its two balls.
  const std::vector<int> everyHalfSecond[] = {{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {1, 2, 2}};
  for (const std::vector<int>& counts : everyHalfSecond) {
    EXPECT_EQ(BallCounts(), counts);
    EXPECT_FALSE(GameplayManager::instance->canQuorvel());
    Play("wait 0.5");
  }
  EXPECT_THAT(BallCounts(), ElementsAre(2, 2, 2));
  EXPECT_TRUE(GameplayManager::instance->canQuorvel());
}

TEST_F(Boosters, ContinuingALostLevelDeliversThreeBallsWithoutSpendingOne) {
  Enter(1, {DispenserAt(-3, 0, 1), TubeAt(3, 0)});
  User::cur().SetGold(3000);
  // The ball falls at -3 and the only tube stands at 3, so the level is lost with its single ball.
  Drop(-3);
  Play("settle\nwait 0.5\nclick keepPlayingButton\nwait 1");
  EXPECT_THAT(Texts(), Contains("+3"));
  Play("wait 1");
  EXPECT_THAT(BallCounts(), ElementsAre(3));
  // The three balls come from continuing, not from the player's stock.
  EXPECT_EQ(Stock(Booster::extraBall), 0);
  EXPECT_TRUE(GameplayManager::instance->canQuorvel());
}

TEST_F(Boosters, LeavingTheLevelInMidFlightLeavesNothingBlockedOrDimmed) {
  EnterWith(1);
  Press(Booster::extraBall);
  Play("click button");
  Services::rewardManager()->GiveReward(RewardType::newBlock, 2);
  // Loads the level while both the extra balls and the reward are on their way. The reward is
  // kept, 1 + 2 = 3, and moving obstacles is possible again.
  Reload();
  Play("wait 2");
  EXPECT_TRUE(GameplayManager::instance->canMoveObstacles());
  EXPECT_EQ(Shown(Booster::newBlock), "3");

  Services::rewardManager()->GiveReward(RewardType::newBlock, 1);
  Play("wait 1.5");
  Services::rewardManager()->GiveReward(RewardType::extraBall, 1);
  Play("wait 1");
  // This is 2.5 seconds after the first reward and 1 after the second. The bar must wait for both,
  // so the first one's end may not send it back.
  EXPECT_TRUE(IsBarInFront()) << "until the second reward is done";
  Play("wait 1.5");
  EXPECT_FALSE(IsBarInFront());
}

TEST_F(Boosters, TheNewBlockAppearsAtTheTapCanBeDraggedAndTurnsABall) {
  EnterWith(1, {DispenserAt(-3, 0, 3), TubeAt(3, 0), Piece("Bar", {3, 2})});
  Press(Booster::newBlock);
  // The first tap puts the block on top of a bar and uses up the only one. The second finds the
  // screen gone and must not move the block.
  Play("tap 3 2\nwait 0.5\ntap 0 4");
  EXPECT_EQ(Stock(Booster::newBlock), 0);
  EXPECT_EQ(Screens(), 0);
  const Transform& block = Scenes::FindObject("NewBlock")->GetTransform();
  EXPECT_LT(glm::distance(Vec2(block.Position()), Vec2(3, 2)), 0.05f);

  Play("drag 3 2 -3.6 0");
  // The drag starts where block and bar overlap, and has to take the block.
  EXPECT_LT(glm::distance(Vec2(block.Position()), Vec2(-3.6f, 0)), 0.1f) << "off the bar";
  Drop(-3);
  Play("wait 1.3");
  const Vec3 ball = Scenes::FindObject("Ball")->GetTransform().Position();
  // The ball fell at -3 onto the block at -3.6, right of its middle, and was turned to the right.
  EXPECT_GT(ball.x, -1);
  EXPECT_LT(ball.y, 0);
}

TEST_F(Boosters, ABlockPutOutsideTheFieldCanBeDraggedIntoIt) {
  // Set before the level is entered. The wider window makes places beside the field reachable by a
  // tap.
  settings.width = 720;
  EnterWith(3);
  for (const Vec2 place : {Vec2(8.5f, 2), Vec2(2, 11.5f), Vec2(-8, -7)}) {
    Press(Booster::newBlock);
    Game().Tap(place);
    Play("wait 0.5");
    Game().Drag(place, {0, 0}, 0.5);
    const Ref<SceneObject> block = Scenes::FindObject("NewBlock");
    EXPECT_LT(glm::length(Vec2(block->GetTransform().Position())), 0.1f) << place.x;
    // Otherwise the next search by name could find this block instead of the new one.
    block->Destroy();
  }
}

TEST_F(Boosters, TheEnlargerOffersEachOpenTubeOnceAndItCatchesAWiderBall) {
  // The second ball falls 1.25 to the side of its tube, which catches it only once enlarged.
  EnterWith(2, {DispenserAt(-4, 0, 1), TubeAt(-4, 0), DispenserAt(4.25f, 1, 1), TubeAt(3, 1)});
  Drop(-4);
  Play("settle");
  Press(Booster::tubeEnlarger);
  Game().Tap({-4, tubeY});
  EXPECT_EQ(Stock(Booster::tubeEnlarger), 2) << "a filled tube is not offered";
  Game().Tap({3, tubeY});
  Play("wait 1");
  EXPECT_EQ(Screens(), 0);
  EXPECT_FALSE(Scenes::FindObject("Outline"));

  Press(Booster::tubeEnlarger);
  // Already enlarged, the tube is not offered again, so the tap spends nothing and the screen has
  // to be closed by hand.
  Game().Tap({3, tubeY});
  Play("click closeButton");
  EXPECT_EQ(Stock(Booster::tubeEnlarger), 1);

  Drop(4.25f);
  Play("settle\nwait 0.1");
  // Winning needs both tubes filled, so the popup shows that the wide ball was caught.
  EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

}  // namespace
