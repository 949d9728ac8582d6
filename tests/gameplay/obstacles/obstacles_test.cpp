/*
 * Lets obstacles run in simulated time and checks their motion and what they do to balls thrown at
 * them. Positions are read after a set number of seconds, so the expected values follow from
 * speed, distance and time.
 */
#include "gameplay/obstacles/breakable_obstacle.h"
#include "gameplay/piece_test.h"

namespace {

using ObstaclesTest = PieceTest;

TEST_F(ObstaclesTest, TravellersTurnAtTheEndsOfTheirTracksAndKeepTheirPeriod) {
  const struct {
    const char* piece;
    Vec2 firstEnd;
  } cases[] = {
      {R"("HorizontalPatrol", "with": {"speed": 4})", {2, 0}},
      {R"("VerticalPatrol", "with": {"speed": 4, "forward": false})", {0, -2}},
      {R"("Shuttle", "with": {"speed": 4, "slope": 30})", {1.732f, 1}},
  };
  for (const auto& [piece, firstEnd] : cases) {
    SCOPED_TRACE(piece);
    const Ref<SceneObject> object = Build(fmt::format(R"({{"template": {}}})", piece));
    const auto body = object->FindDescendant("Piece")->GetComponent<RigidBody>();
    // The ends are 4 apart and the speed is 4, so a crossing takes one second and the first half
    // second leads from the middle to an end. Sixty turns would bring out any error that adds up.
    RunSeconds(0.5);
    for (int turn = 0; turn < 60; ++turn) {
      ASSERT_THAT(body->Position(), IsCloseTo(turn % 2 ? -firstEnd : firstEnd)) << turn;
      RunSeconds(1);
    }
    object->Destroy();
  }
}

TEST_F(ObstaclesTest, ASpinnerKeepsItsSpeedAndStrikesBalls) {
  const auto spinner =
      Build(R"({"template": "Spinner", "with": {"speed": -90}})")->GetComponent<RigidBody>();
  RunSeconds(20.5);
  // 20.5 seconds at -90 degrees make -1845, which is 315 after six full turns are added.
  EXPECT_NEAR(spinner->Rotation(), 315, 0.05f);
  // The spinner turns clockwise, so above its centre it sweeps to the right and throws the ball
  // that way.
  const auto ball = ThrowBall(0, {-0.2f, 1.3f});
  RunSeconds(0.3);
  EXPECT_GT(ball->Velocity().x, 1);
}

TEST_F(ObstaclesTest, ABlockBreaksOnlyWithABallOfItsColour) {
  const auto block = Build(R"({"template": "Breakable", "with": {"color": 2, "length": 4}})");
  const auto other = ThrowBall(1, {-1.5f, 2});
  RunSeconds(1);
  ASSERT_TRUE(block);
  EXPECT_NEAR(other->Position().y, 0.8f, 0.02f);

  const auto own = ThrowBall(2, {1, 1});
  RunSeconds(0.3);
  EXPECT_FALSE(block);
  EXPECT_FALSE(own);
  EXPECT_TRUE(Scenes::FindObject("Rubble_yellow"));
  // The ball of the other colour had been lying on the block, and falls once it is gone.
  EXPECT_LT(other->Velocity().y, -1);
}

TEST_F(ObstaclesTest, OneBallPaysForOneBlock) {
  Build(R"({"template": "Breakable", "position": [-1, 0]})");
  Build(R"({"template": "Breakable", "position": [1, 0]})");
  // Falls midway between the blocks, where it can touch both, yet only one may break.
  ThrowBall(0, {0, 2});
  RunSeconds(1);
  const auto blocks = Scenes::FindAll<BreakableObstacle>();
  ASSERT_EQ(blocks.size(), 1);

  const float x = blocks[0]->GetTransform().Position().x;
  // Now two balls meet one block: it breaks, and only one of them is used up.
  ThrowBall(0, {x - 0.5f, 2});
  ThrowBall(0, {x + 0.5f, 2});
  RunSeconds(0.6);
  EXPECT_FALSE(blocks[0]);
  EXPECT_EQ(Scenes::FindAll<Ball>().size(), 1);
}

TEST_F(ObstaclesTest, AStickyBarStopsABallDead) {
  Build(R"({"template": "StickyBar"})");
  const auto ball = ThrowBall(0, {-2, 2}, {10, -10});
  RunSeconds(1);
  // The ball comes in at a slant, so it would slide or bounce on if the bar did not hold it.
  EXPECT_NEAR(ball->Position().x, -0.7f, 0.2f);
  EXPECT_LT(glm::length(ball->Velocity()), 0.01f);
}

}  // namespace
