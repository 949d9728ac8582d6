/*
 * Throws balls into small levels of the real game and watches where and when they end. Script
 * commands let game time pass between the checks. A ball's reference turns empty once it is
 * destroyed, so its last position is caught by a listener on its destruction.
 */
#include "gameplay/balls/ball.h"

#include <algorithm>

#include "game_support/field_test.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/throw_ball.h"
#include "support/sounds.h"
#include "ui/controls/radial_fill.h"

namespace {

class Balls : public FieldTest {
 protected:
  static Ref<Ball> Throw(Vec2 from, Vec2 velocity = Vec2(0)) {
    return ThrowBall(0, from, velocity)->GetComponent<Ball>();
  }
  static int ClosedTubes() {
    return std::ranges::count_if(Scenes::FindAll<Basket>(),
                                 [](const Ref<Basket>& tube) { return tube->isClosed; });
  }
};

TEST_F(Balls, OneThatSticksShowsItsTimerAndBreaksAfterTheGraceAndFiveSeconds) {
  StartWith({Piece("Bar", {0, 0}, {}, R"("tag": "Sticky")")});
  const Ref<Ball> ball = Throw({0, 0.7f}, {4, -4});
  Play("wait 0.2");
  const Ref<RadialFIll> timer = Find<RadialFIll>("IdleTimer");
  EXPECT_EQ(timer->fillAmount(), 0);
  EXPECT_EQ(std::ranges::count(PlayingClips(), "bounce_sticky"), 1);
  Play("wait 2.6");
  // After 2.8 seconds half of the five are used up, so the count began about 0.3 seconds after the
  // throw.
  EXPECT_NEAR(timer->fillAmount(), 0.5, 0.03);
  EXPECT_LT(ball->GetTransform().Position().x, 0.2);
  Play("wait 2.4");
  EXPECT_TRUE(ball);
  Play("wait 0.3");
  EXPECT_FALSE(ball);
}

TEST_F(Balls, EachObjectSoundsOnlyAtTheFirstTouch) {
  StartWith({Piece("Bumper", {0, 0})});
  Throw({0, 1.2f}, {0, -1});
  int sounds = 0;
  std::ptrdiff_t playing = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Game().Frame();
    // Only a rise in the number of playing clips counts, so a sound that lasts several frames is
    // counted once.
    const auto before = std::exchange(playing, std::ranges::count(PlayingClips(), "bounce"));
    sounds += playing > before;
  }
  EXPECT_EQ(sounds, 1);
}

TEST_F(Balls, SpeedIsCappedWallsTurnThemBackAndTheyBreakBelowTheView) {
  StartWith({});
  const Ref<Ball> ball = Throw({0, 5}, {300, 0});
  Play("wait 0.1");
  EXPECT_NEAR(ball->GetComponent<RigidBody>()->Velocity().x, 30, 0.5);
  Play("wait 0.3");
  EXPECT_LT(ball->GetComponent<RigidBody>()->Velocity().x, -5);

  Vec2 end{0};
  ball->OnDestroyed.AddListener([&] { end = ball->GetTransform().Position(); });
  Play("wait 1.5");
  EXPECT_NEAR(end.y, -12.7, 0.4);
}

TEST_F(Balls, ATubeCatchesAcrossItsMouthAtAnySpeed) {
  // Of another colour, so that it stays open.
  StartWith({TubeAt(0, 1)});
  for (const float speed : {0.f, 8.f, 18.f, 30.f}) {
    // The bound lies a little past 0.7 so that rounding in the repeated additions cannot drop the
    // last position.
    for (float x = -0.7f; x < 0.71f; x += 0.1f) {
      const Ref<Ball> ball = Throw({x, tubeY + 2.5f}, {0, -speed});
      // A far-off start makes the distance check fail if the listener never runs.
      Vec2 end{99};
      ball->OnDestroyed.AddListener([&] { end = ball->GetTransform().Position(); });
      ASSERT_TRUE(Game().WaitUntil([&] { return !ball; }, 8));
      EXPECT_LT(glm::distance(end, {0, tubeY}), 0.8) << "at " << x << ", speed " << speed;
    }
  }
}

TEST_F(Balls, ASpentOneFillsNoSecondTube) {
  // Both tubes stand in one place, so the ball reaches the two together.
  StartWith({TubeAt(0, 0), TubeAt(0, 0)});
  Throw({0, tubeY + 2});
  Play("wait 1");
  EXPECT_EQ(ClosedTubes(), 1);
}

TEST_F(Balls, TheyRollOffAFilledTube) {
  StartWith({TubeAt(0, 0), TubeAt(4, 1)});
  Throw({0, tubeY + 2});
  Play("wait 1");
  const Ref<Ball> second = Throw({0, 7});
  Play("wait 4");
  // The second ball breaks without closing anything: the tube of its colour is already filled, and
  // the other has a different colour.
  EXPECT_FALSE(second);
  EXPECT_EQ(ClosedTubes(), 1);
}

}  // namespace
