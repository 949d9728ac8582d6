/*
 * Plays levels with a single or a double dispenser through scripted pointer input, then checks how
 * many balls leave, what listeners hear, and what the pipes and the count label show. A test
 * starts a level with StartWith, drives it with Play, and reads the result off the live scene. The
 * waits in the scripts matter: a drop is held back by a cooldown, and the displays need time to
 * settle before their positions are read.
 */
#include "gameplay/dispensers/dispenser.h"

#include <fmt/format.h>

#include "game_support/field_test.h"
#include "gameplay/balls/ball.h"
#include "gameplay/balls/ball_skin.h"
#include "gameplay/dispensers/dispenser_amount_increaser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "gameplay/dispensers/displays/double_top_ball_sorter.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "ui/popups/popup_manager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class Dispensers : public FieldTest {
 protected:
  /// The heights, over the head, of the balls that show in a pipe.
  static std::vector<float> WaitingIn(std::string_view pipe, float above) {
    // Heights come back in the order of the pipe's children, which the Pointwise checks rely on.
    // Children without a BallSkin are skipped, and a ball exactly at the limit is left out.
    std::vector<float> heights;
    for (const auto& child : Scenes::FindObject(pipe)->Children()) {
      const float height = child->GetTransform().Position().y - dispenserY;
      if (child->GetComponent<BallSkin>() && height > above) heights.push_back(height);
    }
    return heights;
  }
  static int Labels() {
    // Only direct children of BallCount are counted. The tests expect one label at rest and two
    // while the count pulses.
    int labels = 0;
    for (const auto& child : Scenes::FindObject("BallCount")->Children()) {
      labels += child->GetComponent<Text>() ? 1 : 0;
    }
    return labels;
  }
};

TEST_F(Dispensers, APressArmsAndAnyReleaseDropsOncePerCooldown) {
  StartWith({DispenserAt(0, 0, 20), TubeAt(4, 0)});
  const auto dispenser = Scenes::FindFirst<Dispenser>();
  // The rows run in order against one dispenser. The first leaves the pointer held, and the second
  // lets it go elsewhere and gets the ball. Waits of 0.2 and 0.3 between two taps fall on either
  // side of the cooldown's end. In the last row the press comes during the cooldown, so it arms
  // nothing, although its release comes long after.
  const struct {
    const char* script;
    int dropped;
  } cases[] = {
      {"press 0 7.3", 0},
      {"move -4 0 0.1\nrelease", 1},
      {"press -4 0\nmove 0 7.3 0.1\nrelease", 0},
      {"tap 0 7.3\nwait 0.2\ntap 0 7.3", 1},
      {"tap 0 7.3\nwait 0.3\ntap 0 7.3", 2},
      {"tap 0 7.3\npress 0 7.3\nwait 0.5\nrelease", 1},
  };
  for (const auto& [script, dropped] : cases) {
    // The count runs down through the table, from 20 to 15 if each row holds, so each row is
    // measured against its own start.
    const int before = dispenser->BallCount();
    Play(script);
    // Longer than the cooldown, so that a drop in one row cannot hold back the next.
    Play("wait 0.4");
    EXPECT_EQ(before - dispenser->BallCount(), dropped) << script;
  }
}

TEST_F(Dispensers, APressThatTheWindowCancelsDropsNothing) {
  StartWith({DispenserAt(0, 0, 5), TubeAt(4, 0)});
  const auto dispenser = Scenes::FindFirst<Dispenser>();
  // Minimised with the button held, as the window tells it; the release is never heard.
  Play("press 0 7.3");
  Input::FeedCancel();
  Play("pause\nwait 0.5\nresume\nwait 0.4");
  EXPECT_EQ(dispenser->BallCount(), 5);
  Play("tap -4 0\nwait 0.4");  // Nor does it stay armed for the next release.
  EXPECT_EQ(dispenser->BallCount(), 5);
  // A full tap still drops, so the cancel took back one press and did not put the dispenser out of
  // use.
  Play("tap 0 7.3\nwait 0.4");
  EXPECT_EQ(dispenser->BallCount(), 4);
}

TEST_F(Dispensers, NothingDropsThroughAShutGateOrWhileDisabled) {
  StartWith({DispenserAt(0, 0, 3), TubeAt(4, 0)});
  const auto dispenser = Scenes::FindFirst<Dispenser>();
  Play("press 0 7.3");
  {
    // The block lasts as long as this object, so only the release falls under it; the press before
    // was accepted.
    const PopupManager::BlockInput blocked;
    Play("release");
  }
  // The refused release must not leave the dispenser armed for one that comes after the gate
  // opens.
  Play("tap -4 0");

  dispenser->SetEnabled(false);
  // The reverse case: a press made while disabled arms nothing, even if the release finds the
  // dispenser enabled.
  Play("press 0 7.3");
  dispenser->SetEnabled(true);
  Play("release");
  EXPECT_EQ(dispenser->BallCount(), 3);
}

TEST_F(Dispensers, TheTwoKindsReportADropInOppositeOrders) {
  // One ball and one pair, so that the second round of taps finds both dispensers empty. The
  // pair's heads stand two to either side of x = 2, at 0 and 4.
  StartWith({DispenserAt(-5, 2, 1), TubeAt(-2, 2),
             Piece("DoubleDispenser", {2, dispenserY}, R"("left": 3, "right": 4, "pairs": 1)")});
  std::vector<std::string> heard;
  const auto describe = [](Ref<Ball> ball) {
    return fmt::format("{} at {}", ball->colorIndex, ball->GetTransform().Position().x);
  };
  // The count is heard through the shared interface, while each kind has its own release event,
  // with one ball or with two.
  for (const Ref<IDispenser>& dispenser : Scenes::FindAll<IDispenser>()) {
    dispenser->OnBallAmountChanged().AddListener(
        [&](int from, int to) { heard.push_back(fmt::format("{} to {}", from, to)); });
  }
  Scenes::FindFirst<Dispenser>()->OnBallReleased.AddListener(
      [&](Ref<Ball> ball) { heard.push_back(describe(ball)); });
  Scenes::FindFirst<DispenserDouble>()->OnBallReleased.AddListener(
      [&](Ref<Ball> left, Ref<Ball> right) {
        heard.push_back(describe(left) + ", " + describe(right));
      });

  // The single dispenser reports its ball and then the count; the double one reports the count and
  // then its pair. This puts the two "1 to 0" side by side. The last two taps must add nothing.
  Play("tap -5 7.3\ntap 2 9\nwait 0.4\ntap -5 7.3\ntap 4 7.3");
  EXPECT_THAT(heard, ElementsAre("2 at -5", "1 to 0", "1 to 0", "3 at 0, 4 at 4"));
}

TEST_F(Dispensers, ThePipeFollowsTheCountEvenWhenADropInterruptsAnArrival) {
  StartWith({DispenserAt(0, 0, 3), TubeAt(4, 0)});
  const auto dispenser = Scenes::FindFirst<Dispenser>();
  Play("tap 0 7.3\nwait 0.3");
  // The count goes 3, 2, 4 and, after the next tap, 3. The tap follows at once, while the two new
  // balls are still on their way in.
  dispenser->IncreaseBall(2);
  dispenser->AmountIncreaser()->IncreaseBallAmount(2);
  Play("tap 0 7.3\nwait 0.6");

  // Three balls for a count of three, spaced 0.82 apart.
  EXPECT_THAT(WaitingIn("FeedPipe", 0.5), Pointwise(FloatNear(0.01), {1.2f, 2.02f, 2.84f}));
  // The last ball must reach full scale and not stay at the size it had when the drop cut in.
  EXPECT_NEAR(Scenes::FindObject("FeedPipe")->Children().back()->GetTransform().LocalScale().x, 1,
              0.001);
  EXPECT_THAT(Texts(), Contains("+2"));
}

TEST_F(Dispensers, PairsThatDoNotFitTheSidePipesStackAboveThem) {
  StartWith({Piece("DoubleDispenser", {0, dispenserY}, R"("width": 4, "pairs": 5)")});
  const auto stacked = [] { return WaitingIn("FeedPipe", 2.4).size(); };
  EXPECT_EQ(stacked(), 4u);
  // The figures fit three pairs in the side pipes, with the rest stacked: five pairs leave (5 - 3)
  // * 2 = 4 balls above. The taps bring the pairs to 4, 3 and 2, and so the stack to 2, 0 and 0.
  for (const std::size_t left : {2, 0, 0}) {
    Play("tap 2 7.3\nwait 0.8");
    EXPECT_EQ(stacked(), left);
  }
  EXPECT_THAT(WaitingIn("RightPipe", 0.5), Pointwise(FloatNear(0.1), {1.18f, 1.77f}));

  Scenes::FindFirst<IDispenser>()->IncreaseBall(2);
  EXPECT_EQ(stacked(), 2u);
  EXPECT_EQ(WaitingIn("LeftPipe", 0.5).size(), 4u);

  // The second call finds the stack empty, and leaves the pair on its way out.
  for (int call = 0; call < 2; ++call) Scenes::FindFirst<DIspenserDoubleTopBallSorter>()->PopBall();
  // Gives the popped pair time to leave the stack before it is counted.
  Play("wait 0.8");
  EXPECT_EQ(stacked(), 0u);
}

TEST_F(Dispensers, AnAbsurdCountInALevelIsReportedAndCutDown) {
  StartWith({DispenserAt(0, 0, 5000), TubeAt(0, 0)});
  // The level still loads with the count held at 99, and the log names the field with the value it
  // was given.
  EXPECT_EQ(Scenes::FindFirst<DispenserBase>()->BallCount(), 99);
  EXPECT_THAT(Game().Logged(), Contains(testing::HasSubstr("ballCount is 5000")));
}

TEST_F(Dispensers, TheCountPulsesForTheLastTwoAndFadesAtNone) {
  StartWith({DispenserAt(0, 0, 3)});
  const auto dispenser = Scenes::FindFirst<Dispenser>();
  const auto label = Find<Text>("Count");
  // Each change is added to the running count, which starts at 3, so the rows depend on their
  // order. Only 1 and 2 pulse, whichever way they are reached, and only 0 fades.
  const struct {
    int change;
    const char* text;
    bool pulses, faded;
  } steps[] = {{-1, "2", true, false}, {-1, "1", true, false}, {-1, "0", false, true},
               {1, "1", true, false},  {2, "3", false, false}, {-1, "2", true, false}};
  for (const auto& [change, text, pulses, faded] : steps) {
    dispenser->IncreaseBall(change);
    Play("wait 0.1");
    EXPECT_EQ(label->GetText(), text);
    EXPECT_EQ(Labels(), pulses ? 2 : 1) << text;
    EXPECT_EQ(label->GetColor().a < 1, faded) << text;
  }
  // The count stands at 2 and is pulsing here, so a drop to one label shows that losing stops the
  // pulse.
  GameplayManager::instance->OnLose.Raise();
  Game().Frame();
  EXPECT_EQ(Labels(), 1);
}

}  // namespace
